#include "apps/bracket_matching.h"

#include "apps/line_dialogue.h"
#include "apps/line_trace.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "stack/shared_stack.h"

using console::endl;

namespace {

bool closes(char c, int opener) {
    return (c == ')' && opener == '(') || (c == ']' && opener == '[') ||
           (c == '}' && opener == '{');
}

}  // namespace

bool bracketsMatch(const std::string& str, SqStack<int>& stack, BracketObserver* observer) {
    const int j = static_cast<int>(str.size());
    stack.clear();
    for (int i = 0; i < j; ++i) {
        const char c = str[static_cast<std::size_t>(i)];
        int tmp = 0;
        if (c == '(' || c == '[' || c == '{') {
            stack.push(c);
            if (observer != nullptr) observer->pushed(c, stack);
        } else if (const bool hadTop = stack.getTop(tmp); hadTop && closes(c, tmp)) {
            stack.pop();
            if (observer != nullptr) observer->matched(c, static_cast<char>(tmp), stack);
        } else if (c == ')' || c == ']' || c == '}') {
            // A stray closer: leave it on the stack so the verdict is negative.
            stack.push(c);
            if (observer != nullptr) observer->stray(c, hadTop, static_cast<char>(tmp), stack);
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

    void pushed(char c, const SqStack<int>& stack) override {
        trace_.pushed(static_cast<unsigned char>(c), 0, stack);
    }
    void matched(char c, char opener, const SqStack<int>& stack) override {
        const int closer = static_cast<unsigned char>(c);
        const int top = static_cast<unsigned char>(opener);
        trace_.step("pop",
                    "read " + LineTrace::character(closer) + ": top is " +
                        LineTrace::character(top) + ", a pair: pop",
                    stack, [&](console::Event& e) {
                        e.field("value", LineTrace::characterJson(top));
                        e.field("matched", LineTrace::characterJson(closer));
                    });
    }
    void stray(char c, bool hadTop, char top, const SqStack<int>& stack) override {
        const int closer = static_cast<unsigned char>(c);
        const std::string met =
            hadTop ? "top is " + LineTrace::character(static_cast<unsigned char>(top)) + ", no pair"
                   : "stack empty";
        trace_.step("push",
                    "read " + LineTrace::character(closer) + ": " + met + ": push " +
                        LineTrace::character(closer) + " and stop",
                    stack, [&](console::Event& e) {
                        e.field("value", LineTrace::characterJson(closer)).field("stray", true);
                    });
    }

   private:
    LineTrace& trace_;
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
    LineTrace trace(10, "brackets");
    BracketTrace observer(trace);
    judgeLinesUntilZero(
        "\n\tPress 0 to return to the menu. Please input a string:", [&](const std::string& str) {
            trace.startLine(str, s);
            const bool match = bracketsMatch(str, s, trace.on() ? &observer : nullptr);
            trace.verdict(match
                              ? "can match, the stack is empty"
                              : "cannot match, " + std::to_string(s.size()) + " left on the stack");
            if (match)
                console::out() << "\n\tThe brackets can exactly match." << endl;
            else
                console::out() << "\n\tThe brackets cannot match." << endl;
        });
}
