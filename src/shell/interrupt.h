// Ctrl-C and the pulse of a running demonstration. Signal handlers (or their
// platform's equivalent) only raise flags; the program looks at them where it
// is safe to act: the long loops of the demonstrations call checkpoint(),
// which costs one load of a flag while nothing is waiting, and the input layer
// looks before and while it waits for a line.
#pragma once

#include <atomic>
#include <exception>

namespace shell {

// Thrown at a checkpoint or a read after Ctrl-C. The menu loop catches it,
// says "Interrupted." and shows the pause; at the menu itself it ends the
// program.
class Interrupted : public std::exception {
   public:
    const char* what() const noexcept override { return "interrupted"; }
};

// Nonzero when something waits to be handled: Ctrl-C or a pulse. Set by
// signal handlers or by another thread (a console's control handler, a timer);
// a relaxed load is a plain load.
extern std::atomic<int> attentionFlag;

// Handles what is waiting: a pulse flushes output that has waited long enough
// and updates the progress line; Ctrl-C throws Interrupted.
void attend();

#ifdef __EMSCRIPTEN__
// In a web page nothing can raise the flags while the program runs: the page
// hears keys only when the program gives it a turn. So every thousand calls
// the checkpoint looks at the clock, and about 30 times a second it flushes
// the output and yields to the page (platform_web.cpp), which draws and may
// record a Ctrl-C.
extern int yieldCountdown;
void yieldToPage();

inline void checkpoint() {
    if (--yieldCountdown <= 0) yieldToPage();
    if (attentionFlag.load(std::memory_order_relaxed) != 0) attend();
}
#else
inline void checkpoint() {
    if (attentionFlag.load(std::memory_order_relaxed) != 0) attend();
}
#endif

// Async-signal-safe and thread-safe: records a Ctrl-C (what the SIGINT
// handler does).
void requestInterrupt() noexcept;
// Async-signal-safe and thread-safe: records a pulse (what the timer does).
void requestPulse() noexcept;
// Whether a Ctrl-C is waiting; takeInterrupt() also clears it.
bool interruptPending() noexcept;
bool takeInterrupt() noexcept;

// What a pulse does besides flushing; installed by whoever shows progress.
// Null when nothing is shown.
using PulseHook = void (*)();
void setPulseHook(PulseHook hook);

}  // namespace shell
