#include "teaching/text_view.h"

#include <algorithm>

#include "teaching/code.h"
#include "teaching/trace.h"

namespace teaching {

bool TextView::wantsSteps(const Run&) const {
    return !quiet_ && !full();
}

void TextView::runStarted(Run&) {
    ran_.clear();
    listed_ = nullptr;
    quiet_ = false;
    shown_ = 0;
    hidden_ = 0;
    shownLast_ = false;
}

void TextView::showCode(Run& run, bool shown) {
    std::vector<std::pair<const Listing*, int>> ran;
    ran.swap(ran_);
    if (!shown) return;
    for (const auto& [listing, number] : ran)
        if (number <= listing->size())
            run.visit().screen().showCode(number, listing->text(number));
}

void TextView::event(Run& run, const Event& event) {
    if (code_ && event.codeLine() > 0 && event.listing() != nullptr) {
        const std::pair<const Listing*, int> line{event.listing(), event.codeLine()};
        if (std::find(ran_.begin(), ran_.end(), line) == ran_.end()) ran_.push_back(line);
    }
    if (!event.hasLine()) return;
    shownLast_ = false;
    // The step's code goes with its line, shown or not; the first line in
    // a listing first shows it whole, the lines the step ran marked.
    const bool shown = !quiet_ && !run.ending() && !full();
    if (shown && listings_ && event.listing() != nullptr && event.listing() != listed_) {
        listed_ = event.listing();
        for (int n = 1; n <= listed_->size(); ++n) {
            const bool ran =
                std::find(ran_.begin(), ran_.end(), std::make_pair(listed_, n)) != ran_.end();
            run.visit().screen().showCode(n, listed_->text(n), ran);
        }
    }
    showCode(run, shown);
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

void TextView::asking(Run& run, const Question&) {
    // What the events before the question ran (they set up the state it
    // asks about) goes before it.
    if (!ran_.empty()) showCode(run, !quiet_ && !run.ending());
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
