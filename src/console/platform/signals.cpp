/*
 * Each kind of request has its own flag, and raising one also raises a shared flag, so a
 * checkpoint can test a single atomic.
 */
#include "console/platform/signals.h"

namespace console {

std::atomic<int> attentionFlag{0};

namespace {

std::atomic<int> interruptFlag{0};
std::atomic<int> pulseFlag{0};
std::atomic<int> kept{0};

static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

}  // namespace

void requestInterrupt() noexcept {
    interruptFlag.store(1);
    // Stored last, so a thread that sees this store also finds the interrupt flag set.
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
    // Reading and clearing in one step loses no request arriving in between; repeats before a take
    // merge into one.
    return interruptFlag.exchange(0) != 0;
}

bool takePulse() noexcept {
    return pulseFlag.exchange(0) != 0;
}

void keepAttention() noexcept {
    kept.store(1);
    attentionFlag.store(1);
}

bool attentionKept() noexcept {
    return kept.load(std::memory_order_relaxed) != 0;
}

}  // namespace console
