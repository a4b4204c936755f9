/*
 * Carries requests to ordinary code through atomic flags: the request functions only store, and
 * attend later does the work or throws.
 */
#include "shell/interrupt.h"

#include "shell/console.h"

namespace shell {

std::atomic<int> attentionFlag{0};

namespace {

std::atomic<int> interruptFlag{0};
std::atomic<int> pulseFlag{0};
PulseHook pulseHook = nullptr;

static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

}  // namespace

void requestInterrupt() noexcept {
    // The reason is stored before attentionFlag, so code that sees the attention raised also finds
    // its cause.
    interruptFlag.store(1);
    attentionFlag.store(1);
}

void requestPulse() noexcept {
    pulseFlag.store(1);
    attentionFlag.store(1);
}

bool interruptPending() noexcept {
    return interruptFlag.load() != 0;
}

bool takeInterrupt() noexcept {
    return interruptFlag.exchange(0) != 0;
}

void setPulseHook(PulseHook hook) {
    pulseHook = hook;
}

void attend() {
    // Cleared first: a signal that arrives while this runs raises it again.
    attentionFlag.store(0);
    if (pulseFlag.exchange(0) != 0) {
        out().pulse();
        if (pulseHook != nullptr) pulseHook();
    }
    // Comes last because the throw would skip a pending pulse; taking the flag clears it, so one
    // request throws once.
    if (takeInterrupt()) throw Interrupted();
}

}  // namespace shell
