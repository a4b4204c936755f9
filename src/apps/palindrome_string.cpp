/*
 * Judges typed lines by pushing them onto a stack and comparing the pops with the line from its
 * front. palindromeString passes each line to isPalindromeLine, which reports its pushes and
 * comparisons to PalindromeTrace when tracing is on. The stack is shared and may still hold bytes
 * from a line that failed, so each judgement begins by clearing it.
 */
#include "apps/palindrome_string.h"

#include "apps/line_dialogue.h"
#include "apps/line_trace.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "stack/shared_stack.h"

using console::endl;

bool isPalindromeLine(const std::string& str, SqStack<int>& stack, PalindromeObserver* observer) {
    const int j = static_cast<int>(str.size());
    stack.clear();
    for (int i = 0; i < j; ++i) {
        stack.push(str[static_cast<std::size_t>(i)]);
        if (observer != nullptr) observer->pushed(str[static_cast<std::size_t>(i)], stack);
    }
    // The pops deliver the line backwards, so this compares it with its reverse.
    for (int i = 0; i < j; ++i) {
        const auto position = static_cast<std::size_t>(i);
        const int popped = stack.pop();
        // Told before the difference is acted on, so the comparison that ends the loop is reported
        // too.
        if (observer != nullptr)
            observer->compared(static_cast<char>(popped), position, str[position], stack);
        // For "abca" the pops are a, then c against b: the answer is false after two comparisons,
        // with b and a still stacked.
        if (popped != str[position]) return false;
    }
    return true;
}

namespace {

// Each push and comparison as a numbered step, then the verdict.
class PalindromeTrace : public PalindromeObserver {
   public:
    explicit PalindromeTrace(LineTrace& trace) : trace_(trace) {}

    // Needed before each line, or the push positions would carry on from the previous one.
    void startLine() { pushed_ = 0; }
    void pushed(char c, const SqStack<int>& stack) override {
        trace_.pushed(static_cast<unsigned char>(c), pushed_++, stack);
    }
    void compared(char popped, std::size_t position, char expected,
                  const SqStack<int>& stack) override {
        // Where char is signed, a byte above 127 is negative; the cast maps -28 to 228, giving the
        // trace values from 0 to 255.
        const int p = static_cast<unsigned char>(popped);
        const int x = static_cast<unsigned char>(expected);
        // The text counts characters from 1, while the "index" field keeps the position from 0.
        trace_.step("pop",
                    "pop " + LineTrace::character(p) + ", character " +
                        std::to_string(position + 1) + " is " + LineTrace::character(x) +
                        (p == x ? ": same" : ": different"),
                    stack, [&](console::Event& e) {
                        e.field("value", LineTrace::characterJson(p)).field("index", position);
                        e.field("expected", LineTrace::characterJson(x)).field("same", p == x);
                    });
    }

   private:
    LineTrace& trace_;
    std::size_t pushed_ = 0;
};

}  // namespace

void palindromeString() {
    // Declared first, so it is destroyed after the trace objects that are handed this stack.
    const EmptiedOnExit<int> scratch(s);
    console::Output& out = console::out();
    out << "\n\t=======================Palindrome String=======================" << endl;
    setCayonon5f();
    out << "\nA palindrome string is a sequence of characters which reads the same backward as "
           "forward, such as madam or racecar or abba."
        << endl;
    out << "\n\tPlease check if a string is a Palindrome string." << endl;
    setWhiteon5f();
    LineTrace trace(7, "palindrome");
    PalindromeTrace observer(trace);
    judgeLinesUntilZero(
        "\n\tPress 0 to return to the menu. Please input a string: ", [&](const std::string& str) {
            trace.startLine(str, s);
            observer.startLine();
            // A null observer skips the building of step texts; the verdict is the same either
            // way.
            const bool yes = isPalindromeLine(str, s, trace.on() ? &observer : nullptr);
            trace.verdict(yes ? "a palindrome" : "not a palindrome");
            if (yes) {
                console::out() << "\n\tYES. It is a palindrome string." << endl;
            } else {
                setYellowon5f();
                console::out() << "\n\tNO. It is not a palindrome string." << endl;
                setWhiteon5f();
            }
        });
}
