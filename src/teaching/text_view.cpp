#include "teaching/text_view.h"

#include "teaching/trace.h"

namespace teaching {

bool TextView::wantsSteps(const Run& run) const {
    return !run.quiet() && !full();
}

void TextView::runStarted(Run&) {
    shown_ = 0;
    hidden_ = 0;
    shownLast_ = false;
}

void TextView::event(Run& run, const Event& event) {
    if (!event.hasLine()) return;
    shownLast_ = false;
    if (run.quiet() || run.ending()) return;
    if (full()) {
        ++hidden_;
        return;
    }
    std::string mark;
    if (marks_)
        mark = "\x1b]5179;" + std::to_string(run.number()) + ";" + std::to_string(event.number()) +
               "\x07";
    run.visit().screen().show(event.screenLine(), mark, event.stackAt());
    ++shown_;
    shownLast_ = true;
}

void TextView::skipped(Run& run, long long n) {
    if (!run.quiet()) hidden_ += n;
}

void TextView::note(Visit& visit, Run* run, const std::string& text) {
    if (run != nullptr) {
        // A note needs room for itself and one step after it.
        if (run->quiet() || (budget_ != kNoBudget && shown_ >= budget_ - 1)) return;
        ++shown_;
    }
    visit.screen().show(text);
}

void TextView::runEnded(Run& run, const char*) {
    if (hidden_ > 0 && !run.quiet()) run.visit().screen().show(say(Word::kNotShown, hidden_));
}

}  // namespace teaching
