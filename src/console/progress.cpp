/*
 * Detects a silent search by comparing the output's byte count from one pulse to the next. The
 * scope's constructor fills the single shared watch and then installs onPulse; the destructor
 * removes the hook and erases what was drawn. With one watch, only one scope can be live at a
 * time.
 */
#include "console/progress.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/interrupt.h"
#include "console/platform/platform.h"

namespace console {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kQuietBeforeShowing = 1.0;  // seconds without output
constexpr double kBetweenUpdates = 0.25;

struct Watch {
    // Doubles as the active flag: it stays null when the constructor declines, and the destructor
    // then does nothing.
    long long (*solutions)() = nullptr;
    Clock::time_point start;
    Clock::time_point lastOutput;
    Clock::time_point lastShown;
    std::uint64_t bytesSeen = 0;
    bool shown = false;
} watch;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void onPulse() {
    if (watch.solutions == nullptr) return;
    const Clock::time_point now = Clock::now();
    Output& output = out();
    // New bytes restart the quiet time: output noticed at 5.0 s holds the line back until a pulse
    // after 6.0 s.
    if (output.bytesWritten() != watch.bytesSeen) {
        watch.bytesSeen = output.bytesWritten();
        watch.lastOutput = now;
        return;
    }
    if (seconds(now - watch.lastOutput) <= kQuietBeforeShowing) return;
    // lastShown means nothing before the first drawing, hence the test of shown.
    if (watch.shown && seconds(now - watch.lastShown) < kBetweenUpdates) return;
    // Only under a complete line: the line is drawn from its first column.
    output.flush();
    if (!output.atLineStart()) return;
    watch.lastShown = now;
    watch.shown = true;
    platform::showProgress("\t" + std::to_string(watch.solutions()) + " solutions so far, " +
                           std::to_string(static_cast<long long>(seconds(now - watch.start))) +
                           " s");
}

}  // namespace

ProgressScope::ProgressScope(long long (*solutions)()) {
    if (!platform::progressAllowed() || !out().terminal()) return;
    watch = Watch();
    watch.solutions = solutions;
    watch.start = watch.lastOutput = Clock::now();
    // Earlier output is the baseline, not news to the first pulse.
    watch.bytesSeen = out().bytesWritten();
    setPulseHook(onPulse);
}

ProgressScope::~ProgressScope() {
    if (watch.solutions == nullptr) return;
    setPulseHook(nullptr);
    watch.solutions = nullptr;
    if (watch.shown) platform::eraseProgress();
}

}  // namespace console
