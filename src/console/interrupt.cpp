#include "console/interrupt.h"

#include "console/console.h"
#include "console/platform/platform.h"

namespace console {

namespace {

PulseHook pulseHook = nullptr;

// Where the attention flag stays raised, the clock is looked at only every
// so many checkpoints.
constexpr int kCheckpointsBetweenTurnChecks = 1000;
int turnCountdown = kCheckpointsBetweenTurnChecks;

bool turnDue() {
    if (!attentionKept() || --turnCountdown > 0) return false;
    turnCountdown = kCheckpointsBetweenTurnChecks;
    return platform::turnDue();
}

}  // namespace

void setPulseHook(PulseHook hook) {
    pulseHook = hook;
}

void attend() {
    // Cleared first: a signal that arrives while this runs raises it again.
    attentionFlag.store(attentionKept() ? 1 : 0);
    const bool turn = turnDue();
    // What was made so far goes out before the platform's turn.
    if (takePulse() || turn) {
        out().pulse();
        if (pulseHook != nullptr) pulseHook();
    }
    if (takeInterrupt()) throw Interrupted();
    if (turn) platform::giveTurn();
}

}  // namespace console
