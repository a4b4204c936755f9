/*
 * Scans a line with a stack of its open brackets and tells whether they pair up, optionally
 * reporting every bracket to an observer. The scan decodes the line into characters, pushes
 * openers, pops on a matching closer and stops at the first closer that does not match. The
 * observer defined here turns those reports into numbered trace steps with a yes/no quiz question
 * at each closer. The menu item ties them together: for each line it starts the trace, scans on
 * the shared stack, then gives the verdict to the trace and the user.
 */
#include "apps/bracket_matching.h"

#include <vector>

#include "apps/line_dialogue.h"
#include "apps/line_trace.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "stack/shared_stack.h"

using console::endl;

namespace {

// False whenever `c` is not a closer, so the scan can call it on ordinary characters too.
bool closes(int c, int opener) {
    return (c == ')' && opener == '(') || (c == ']' && opener == '[') ||
           (c == '}' && opener == '{');
}

}  // namespace

// The line matches when the stack ends empty, so an empty line or one without brackets matches.
// `observer` may be null. On a mismatch the stack keeps what was left: "([)]" pushes ( and [, then
// ) meets [, is pushed as well and ends the scan with 3 elements.
bool bracketsMatch(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
                   BracketObserver* observer) {
    const std::vector<int> line = console::characters(str, encoding);
    const int j = static_cast<int>(line.size());
    stack.clear();
    for (int i = 0; i < j; ++i) {
        const int c = line[static_cast<std::size_t>(i)];
        int tmp = 0;
        const bool bracket = c == '(' || c == '[' || c == '{' || c == ')' || c == ']' || c == '}';
        // Comes before the step's own call, because that call does not carry the position and the
        // observer has to remember it.
        if (bracket && observer != nullptr) observer->at(static_cast<std::size_t>(i));
        if (c == '(' || c == '[' || c == '{') {
            stack.push(c);
            if (observer != nullptr) observer->pushed(c, stack);
        } else if (const bool hadTop = stack.getTop(tmp); hadTop && closes(c, tmp)) {
            stack.pop();
            if (observer != nullptr) observer->matched(c, tmp, stack);
        } else if (c == ')' || c == ']' || c == '}') {
            // A stray closer: leave it on the stack so the verdict is negative.
            stack.push(c);
            // `tmp` is a real top only when `hadTop` is true; a line starting with ) arrives here
            // with an empty stack.
            if (observer != nullptr) observer->stray(c, hadTop, tmp, stack);
            break;
        }
    }
    return stack.size() == 0;
}

namespace {

// Each bracket's step, numbered, then the verdict.
class BracketTrace : public BracketObserver {
   public:
    explicit BracketTrace(LineTrace& trace) : trace_(trace) {}

    void at(std::size_t index) override { index_ = index; }
    void pushed(int c, const SqStack<int>& stack) override { trace_.pushed(c, index_, stack); }
    // The pair is already popped here, so `stack` no longer holds `opener`; that is why it is
    // passed separately.
    void matched(int c, int opener, const SqStack<int>& stack) override {
        trace_.step("pop",
                    "read " + trace_.character(c) + ": top is " + trace_.character(opener) +
                        ", a pair: pop",
                    stack, [&](console::Event& e) {
                        e.ask(pairs(c, "y"));
                        e.field("value", trace_.eventText(opener)).field("index", index_);
                        e.field("matched", trace_.eventText(c));
                    });
    }
    void stray(int c, bool hadTop, int top, const SqStack<int>& stack) override {
        const std::string met =
            hadTop ? "top is " + trace_.character(top) + ", no pair" : "stack empty";
        trace_.step("push",
                    "read " + trace_.character(c) + ": " + met + ": push " + trace_.character(c) +
                        " and stop",
                    stack, [&](console::Event& e) {
                        // The scan calls this only for a closer that found no partner, so the
                        // expected answer is fixed at "n", just as it is "y" for a matched pair.
                        e.ask(pairs(c, "n"));
                        e.field("value", trace_.eventText(c)).field("index", index_);
                        e.field("stray", true);
                    });
    }

   private:
    // The quiz's question at a closing bracket: does it pair with the top?
    console::Question pairs(int c, const char* answer) const {
        const std::string read = trace_.character(c);
        return {console::quizText("read " + read + ": does it pair with the top? (y/n)",
                                  "读到 " + read + "：与栈顶配对吗？(y/n)"),
                answer,
                {"y", "n"}};
    }

    LineTrace& trace_;
    // Set by at() and read by the step that follows it; it counts characters of the decoded line
    // from 0.
    std::size_t index_ = 0;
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
    const console::Encoding encoding = console::inputEncoding();
    LineTrace trace(10, "brackets", encoding);
    BracketTrace observer(trace);
    judgeLinesUntilZero(
        "\n\tPress 0 to return to the menu. Please input a string:", [&](const std::string& str) {
            trace.startLine(str, s);
            // With the trace off the scan gets a null observer and builds none of the step texts.
            const bool match = bracketsMatch(str, encoding, s, trace.on() ? &observer : nullptr);
            // The number left includes the stray closer: "([)" reports 3, "((" reports 2.
            trace.verdict(match
                              ? "can match, the stack is empty"
                              : "cannot match, " + std::to_string(s.size()) + " left on the stack");
            if (match)
                console::out() << "\n\tThe brackets can exactly match." << endl;
            else
                console::out() << "\n\tThe brackets cannot match." << endl;
        });
}
