/*
 * Follows one line's bracket scan through its events and turns the result into two quiz questions:
 * the greatest depth, and the first character that does not pair. It keeps its own list of open
 * brackets with their positions, grown and shrunk as openers are pushed and pairs popped, plus a
 * copy taken at the deepest point and a record of the closer that stopped the scan. The questions
 * are built from this state, so they must come after the last event. Positions are stored from 0
 * and shown from 1.
 */
#include "apps/bracket_matching/bracket_whole.h"

#include "apps/bracket_matching/bracket_whole_words.h"

void BracketWholeRun::opened(int c, std::size_t index) {
    open_.push_back({c, index});
    // Strictly greater, so the copy is from the first time that depth was reached: in "(a)(b)" it
    // holds the first bracket. Its last element is therefore the opener that made the depth.
    if (open_.size() > deepest_) {
        deepest_ = open_.size();
        deepestStack_ = open_;
    }
}

void BracketWholeRun::closed() {
    // pop_back on an empty vector is undefined, hence the test.
    if (!open_.empty()) open_.pop_back();
}

// The stray closer is recorded apart and not added to the open list, so it never counts towards
// the depth.
void BracketWholeRun::stopped(int c, std::size_t index, bool hadTop, int top) {
    stop_ = Stop{{c, index}, hadTop, top};
}

// A stopping closer takes precedence over openers still waiting before it: "([)" gives 3, not 1.
// Without one, the oldest open bracket is the answer, so "([" gives 1. Since real positions start
// at 1, 0 is free to mean that the line pairs.
std::size_t BracketWholeRun::firstUnpaired() const {
    if (stop_) return stop_->closer.index + 1;
    return open_.empty() ? 0 : open_.front().index + 1;
}

void BracketWholeRun::askAbout(teaching::Run& run,
                               const std::function<std::string(int)>& character) const {
    using teaching::AnswerForm;
    run.askAboutRun([&] {
        teaching::Question q;
        q.kind = "deepest-brackets";
        q.text = teaching::say(BracketWholeWord::kAskDeepest);
        q.form = AnswerForm::kNumber;
        q.expected = std::to_string(deepest_);
        q.explanation = "deepest-nesting";
        // With no opener the copy is empty and back() below would be undefined, so this case needs
        // its own reason.
        if (deepest_ == 0) {
            q.reason = {teaching::say(BracketWholeWord::kWhyNoBracket)};
        } else {
            // For "a([])" this builds "[( []", and the reason names character 3 and depth 2.
            std::string stack = "[";
            for (std::size_t i = 0; i < deepestStack_.size(); ++i)
                stack += (i > 0 ? " " : "") + character(deepestStack_[i].c);
            stack += "]";
            const Bracket& last = deepestStack_.back();
            q.reason = {teaching::say(BracketWholeWord::kWhyDeepest, character(last.c),
                                      last.index + 1, stack, deepest_)};
        }
        return q;
    });
    run.askAboutRun([&] {
        teaching::Question q;
        q.kind = "first-unpaired";
        q.text = teaching::say(BracketWholeWord::kAskFirstUnpaired);
        q.form = AnswerForm::kNumber;
        q.expected = std::to_string(firstUnpaired());
        // These cases follow the same order as firstUnpaired(), so the reason explains the number
        // expected above.
        if (stop_) {
            q.explanation = "unpaired-closer";
            const Bracket& closer = stop_->closer;
            q.reason = {stop_->hadTop
                            ? teaching::say(BracketWholeWord::kWhyWrongCloser, character(closer.c),
                                            closer.index + 1, character(stop_->top))
                            : teaching::say(BracketWholeWord::kWhyExtraCloser, character(closer.c),
                                            closer.index + 1)};
        } else if (!open_.empty()) {
            q.explanation = "unclosed-opener";
            std::string left;
            // Lists the open brackets oldest first, so the one named as the answer is also the
            // first in the list.
            for (const Bracket& b : open_) left += (left.empty() ? "" : " ") + character(b.c);
            q.reason = {teaching::say(BracketWholeWord::kWhyUnclosed, left,
                                      character(open_.front().c), open_.front().index + 1)};
        } else {
            q.explanation = "every-bracket-pairs";
            q.reason = {teaching::say(BracketWholeWord::kWhyAllPair)};
        }
        return q;
    });
}
