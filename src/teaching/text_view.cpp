#include "teaching/text_view.h"

#include "teaching/trace.h"

namespace teaching {

bool TextView::wantsSteps(const Run&) const {
    return !quiet_ && !full();
}

void TextView::runStarted(Run&) {
    quiet_ = false;
    shown_ = 0;
    hidden_ = 0;
    shownLast_ = false;
}

void TextView::event(Run& run, const Event& event) {
    if (!event.hasLine()) return;
    shownLast_ = false;
    if (quiet_ || run.ending()) return;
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

void TextView::skipped(Run&, long long n) {
    if (!quiet_) hidden_ += n;
}

void TextView::quieted(Run&) {
    quiet_ = true;
}

void TextView::note(Visit& visit, Run* run, const std::string& text) {
    if (run != nullptr) {
        // A note needs room for itself and one step after it.
        if (quiet_ || (budget_ != kNoBudget && shown_ >= budget_ - 1)) return;
        ++shown_;
    }
    visit.screen().show(text);
}

void TextView::runEnded(Run& run, const char*) {
    if (hidden_ > 0 && !quiet_) run.visit().screen().show(say(Word::kNotShown, hidden_));
}

}  // namespace teaching
