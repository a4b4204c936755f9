#include "shell/interrupt.h"

#include "shell/console.h"

namespace shell {

volatile std::sig_atomic_t attentionFlag = 0;

namespace {

volatile std::sig_atomic_t interruptFlag = 0;
volatile std::sig_atomic_t pulseFlag = 0;
PulseHook pulseHook = nullptr;

}  // namespace

void requestInterrupt() noexcept {
    interruptFlag = 1;
    attentionFlag = 1;
}

void requestPulse() noexcept {
    pulseFlag = 1;
    attentionFlag = 1;
}

bool interruptPending() noexcept {
    return interruptFlag != 0;
}

bool takeInterrupt() noexcept {
    if (interruptFlag == 0) return false;
    interruptFlag = 0;
    return true;
}

void setPulseHook(PulseHook hook) {
    pulseHook = hook;
}

void attend() {
    // Cleared first: a signal that arrives while this runs raises it again.
    attentionFlag = 0;
    if (pulseFlag != 0) {
        pulseFlag = 0;
        out().pulse();
        if (pulseHook != nullptr) pulseHook();
    }
    if (takeInterrupt()) throw Interrupted();
}

}  // namespace shell
