#include "apps/bracket_matching/bracket_matching.h"

#include <optional>
#include <string>
#include <vector>

#include "apps/bracket_matching/bracket_whole.h"
#include "apps/bracket_matching/bracket_words.h"
#include "apps/bracket_matching/code.h"
#include "apps/line_dialogue.h"
#include "apps/line_trace.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "stack/shared_stack.h"

using console::endl;

namespace {

bool closes(int c, int opener) {
    return (c == ')' && opener == '(') || (c == ']' && opener == '[') ||
           (c == '}' && opener == '{');
}

// The scan, told nothing: the compiler keeps only the scan.
struct Unobserved final : BracketObserver {};

template <typename Observer>
bool scan(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
          Observer& observer) {
    const std::vector<int> line = console::characters(str, encoding);
    const int j = static_cast<int>(line.size());
    stack.clear();
    // A line may be long: Ctrl-C stops it, and a page gets its turns.
    for (int i = 0; i < j; ++i) {
        console::checkpoint();
        const int c = line[static_cast<std::size_t>(i)];
        int tmp = 0;
        const bool bracket = c == '(' || c == '[' || c == '{' || c == ')' || c == ']' || c == '}';
        if (bracket) observer.at(static_cast<std::size_t>(i), c);
        if (c == '(' || c == '[' || c == '{') {
            stack.push(c);
            observer.pushed(c, stack);
        } else if (const bool hadTop = stack.getTop(tmp); hadTop && closes(c, tmp)) {
            stack.pop();
            observer.matched(c, tmp, stack);
        } else if (c == ')' || c == ']' || c == '}') {
            // A stray closer: leave it on the stack so the verdict is negative.
            stack.push(c);
            observer.stray(c, hadTop, tmp, stack);
            break;
        }
    }
    return stack.size() == 0;
}

}  // namespace

bool bracketsMatch(const std::string& str, console::Encoding encoding, SqStack<int>& stack) {
    Unobserved none;
    return scan(str, encoding, stack, none);
}

bool bracketsMatch(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
                   BracketObserver& observer) {
    return scan(str, encoding, stack, observer);
}

namespace {

// Each bracket's step, numbered, then the verdict.
class BracketTrace : public BracketObserver {
   public:
    explicit BracketTrace(LineTrace& trace)
        : trace_(trace),
          pushLine_(trace.line("push")),
          pairsLine_(trace.line("pairs")),
          pairLine_(trace.line("pair")),
          strayLine_(trace.line("stray")) {}

    // A line's run started: it is followed as a whole when a view asks
    // about it so.
    void startLine() {
        whole_.reset();
        if (trace_.asksAboutRun()) whole_.emplace();
    }
    // The questions about the line's run as a whole.
    void askAboutRun(teaching::Run& run) const {
        if (whole_) whole_->ask(run, [this](int c) { return trace_.character(c); });
    }

    // A bracket at `index`: an opener's push is on one line, a stray
    // closer's on another.
    void at(std::size_t index, int c) override {
        index_ = index;
        trace_.pushingAt(c == '(' || c == '[' || c == '{' ? pushLine_ : strayLine_);
    }
    void pushed(int c, const SqStack<int>& stack) override {
        trace_.pushed(c, index_, stack);
        if (whole_) whole_->opened(c, index_);
    }
    void matched(int c, int opener, const SqStack<int>& stack) override {
        if (whole_) whole_->closed();
        trace_.step(
            "pop",
            teaching::say(BracketWord::kPairPop, trace_.character(c), trace_.character(opener)),
            stack, [&](teaching::Event& e) {
                e.ask([&] { return pairs(c, true, opener, stack, 0); });
                e.field("value", trace_.eventText(opener)).field("index", index_);
                e.field("matched", trace_.eventText(c)).code(pairLine_);
            });
    }
    void stray(int c, bool hadTop, int top, const SqStack<int>& stack) override {
        if (whole_) whole_->stopped(c, index_, hadTop, top);
        const std::string met = hadTop
                                    ? teaching::say(BracketWord::kTopNoPair, trace_.character(top))
                                    : teaching::say(BracketWord::kStackEmpty);
        trace_.step("push", teaching::say(BracketWord::kStrayPush, trace_.character(c), met), stack,
                    [&](teaching::Event& e) {
                        e.ask([&] { return pairs(c, hadTop, top, stack, 1); });
                        e.field("value", trace_.eventText(c)).field("index", index_);
                        e.field("stray", true).code(strayLine_);
                    });
    }

   private:
    // The quiz's question at a closing bracket `c`: does it pair with the
    // top? `hadTop`: the stack held `top`. The stack as the step finds it is
    // `stack` with the top popped back (a pair), or without the last
    // `pushed` (a bracket pushed as it stopped the scan).
    teaching::Question pairs(int c, bool hadTop, int top, const SqStack<int>& stack,
                             int pushed) const {
        const bool pair = pushed == 0;
        teaching::Question q;
        q.kind = "pairs";
        q.text = teaching::say(BracketWord::kAskPairs, trace_.character(c));
        q.form = teaching::AnswerForm::kYesNo;
        q.expected = pair ? "y" : "n";
        q.picture = trace_.picture(stack, static_cast<std::size_t>(stack.size() - pushed),
                                   pair ? std::optional<int>(top) : std::nullopt, index_);
        const std::string read = trace_.character(c);
        if (pair) {
            q.explanation = "pair-closes-top";
            q.reason = {teaching::say(BracketWord::kWhyPairs, read, trace_.character(top))};
        } else if (hadTop) {
            q.explanation = "pair-does-not-close-top";
            q.reason = {teaching::say(BracketWord::kWhyNoPair, read, trace_.character(top))};
        } else {
            q.explanation = "pair-empty-stack";
            q.reason = {teaching::say(BracketWord::kWhyEmptyStack, read)};
        }
        // The test of the top decides: it holds for a pair, and the top comes
        // off; else the closer is pushed.
        q.codeLine = pairsLine_;
        q.decides = pair ? teaching::Question::Decides::kHolds : teaching::Question::Decides::kFails;
        q.nextLine = pair ? pairLine_ : strayLine_;
        return q;
    }

    LineTrace& trace_;
    int pushLine_;
    int pairsLine_;
    int pairLine_;
    int strayLine_;
    std::size_t index_ = 0;
    std::optional<BracketWholeRun> whole_;
};

}  // namespace

void BracketMatching() {
    const EmptiedOnExit<int> scratch(s);
    console::Output& out = console::out();
    out << "\n\t=======================Bracket Matching=======================" << endl;
    setCayonon5f();
    out << "\nCheck wheter the brackets in the input string are matched exactly. The brackets "
           "include {,},[,],(,)."
        << endl;
    setWhiteon5f();
    LineTrace trace(
        10,
        [](const std::string& line) { return teaching::title(BracketWord::kTitleBrackets, line); },
        bracketsCode());
    BracketTrace observer(trace);
    judgeLinesUntilZero(
        "\n\tPress 0 to return to the menu. Please input a string:", [&](const std::string& str) {
            // The line read has decided the input's encoding, if anything has.
            const console::Encoding encoding = console::inputEncoding();
            // The 0 that leaves the item is judged, but it is no run.
            const bool traced = trace.on() && str != "0";
            if (traced) trace.startLine(str, encoding, s);
            observer.startLine();
            const bool match = trace.followed() ? bracketsMatch(str, encoding, s, observer)
                                                : bracketsMatch(str, encoding, s);
            trace.verdict(match ? teaching::say(BracketWord::kCanMatch)
                                : teaching::say(BracketWord::kCannotMatch, s.size()),
                          trace.line("verdict"),
                          [&observer](teaching::Run& run) { observer.askAboutRun(run); });
            if (match)
                console::out() << "\n\tThe brackets can exactly match." << endl;
            else
                console::out() << "\n\tThe brackets cannot match." << endl;
        });
}
