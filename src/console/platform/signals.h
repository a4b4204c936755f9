// The flags that Ctrl-C and the pulse timer raise. Signal handlers, a
// console's control handler on another thread or a timer only raise them;
// the program looks at them where it is safe to act (interrupt.h).
#pragma once

#include <atomic>
#include <exception>

namespace console {

// Thrown at a checkpoint or a read after Ctrl-C. The menu loop catches it,
// says "Interrupted." and shows the pause; at the menu itself it ends the
// program.
class Interrupted : public std::exception {
   public:
    const char* what() const noexcept override { return "interrupted"; }
};

// Nonzero when something waits to be handled: Ctrl-C, a pulse, or a platform
// that wants to be asked at every checkpoint. A relaxed load is a plain load.
extern std::atomic<int> attentionFlag;

// Async-signal-safe and thread-safe: records a Ctrl-C (what the SIGINT
// handler does).
void requestInterrupt() noexcept;
// Async-signal-safe and thread-safe: records a pulse (what the timer does).
void requestPulse() noexcept;
// Whether a Ctrl-C is waiting; takeInterrupt() also clears it.
bool interruptPending() noexcept;
bool takeInterrupt() noexcept;
// Whether a pulse is waiting; also clears it.
bool takePulse() noexcept;

// For a platform where nothing can raise a flag while the program runs (a web
// page hears keys only when the program lets it): keeps the attention flag
// raised for good, so that every checkpoint asks platform::turnDue().
void keepAttention() noexcept;
bool attentionKept() noexcept;

}  // namespace console
