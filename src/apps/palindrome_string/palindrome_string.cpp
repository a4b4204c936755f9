#include "apps/palindrome_string/palindrome_string.h"

#include <vector>

#include "apps/line_dialogue.h"
#include "apps/line_trace.h"
#include "apps/palindrome_string/code.h"
#include "apps/palindrome_string/palindrome_words.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "stack/shared_stack.h"

using console::endl;

namespace {

// The judge, told nothing: the compiler keeps only the judging.
struct Unobserved final : PalindromeObserver {};

template <typename Observer>
bool judge(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
           Observer& observer) {
    const std::vector<int> line = console::characters(str, encoding);
    const int j = static_cast<int>(line.size());
    stack.clear();
    // A line may be long: Ctrl-C stops it, and a page gets its turns.
    for (int i = 0; i < j; ++i) {
        console::checkpoint();
        stack.push(line[static_cast<std::size_t>(i)]);
        observer.pushed(line[static_cast<std::size_t>(i)], stack);
    }
    // The pops deliver the line backwards, so this compares it with its reverse.
    for (int i = 0; i < j; ++i) {
        console::checkpoint();
        const auto position = static_cast<std::size_t>(i);
        const int popped = stack.pop();
        observer.compared(popped, position, line[position], stack);
        if (popped != line[position]) return false;
    }
    return true;
}

}  // namespace

bool isPalindromeLine(const std::string& str, console::Encoding encoding, SqStack<int>& stack) {
    Unobserved none;
    return judge(str, encoding, stack, none);
}

bool isPalindromeLine(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
                      PalindromeObserver& observer) {
    return judge(str, encoding, stack, observer);
}

namespace {

// Each push and comparison as a numbered step, then the verdict.
class PalindromeTrace : public PalindromeObserver {
   public:
    explicit PalindromeTrace(LineTrace& trace)
        : trace_(trace), popLine_(trace.line("pop")) {}

    void startLine() { pushed_ = 0; }
    void pushed(int c, const SqStack<int>& stack) override { trace_.pushed(c, pushed_++, stack); }
    void compared(int popped, std::size_t position, int expected,
                  const SqStack<int>& stack) override {
        trace_.step(
            "pop",
            teaching::say(popped == expected ? PalindromeWord::kComparedSame
                                             : PalindromeWord::kComparedDifferent,
                          trace_.character(popped), position + 1, trace_.character(expected)),
            stack, [&](teaching::Event& e) {
                e.ask([&] { return popQuestion(popped, position, stack); });
                e.field("value", trace_.eventText(popped)).field("index", position);
                e.field("expected", trace_.eventText(expected));
                e.field("same", popped == expected).code(popLine_);
            });
    }

   private:
    // Which character does the pop take off? The stack as the pop finds it,
    // and the line with the character it is compared with marked.
    teaching::Question popQuestion(int popped, std::size_t position,
                                   const SqStack<int>& stack) const {
        teaching::Question q;
        q.kind = "pop-character";
        q.text = teaching::say(PalindromeWord::kAskPopCharacter);
        q.form = teaching::AnswerForm::kCharacter;
        q.expected = trace_.character(popped);
        // The stack as the pop finds it: the character popped back on top.
        q.picture = trace_.picture(stack, static_cast<std::size_t>(stack.size()), popped, position);
        q.explanation = "pop-takes-top";
        q.reason = {teaching::say(PalindromeWord::kWhyPopCharacter, trace_.character(popped))};
        q.codeLine = popLine_;
        return q;
    }

    LineTrace& trace_;
    int popLine_;
    std::size_t pushed_ = 0;
};

}  // namespace

void palindromeString() {
    const EmptiedOnExit<int> scratch(s);
    console::Output& out = console::out();
    out << "\n\t=======================Palindrome String=======================" << endl;
    setCayonon5f();
    out << "\nA palindrome string is a sequence of characters which reads the same backward as "
           "forward, such as madam or racecar or abba."
        << endl;
    out << "\n\tPlease check if a string is a Palindrome string." << endl;
    setWhiteon5f();
    LineTrace trace(
        7,
        [](const std::string& line) {
            return teaching::title(PalindromeWord::kTitlePalindrome, line);
        },
        palindromeCode());
    PalindromeTrace observer(trace);
    judgeLinesUntilZero(
        "\n\tPress 0 to return to the menu. Please input a string: ", [&](const std::string& str) {
            // The line read has decided the input's encoding, if anything has.
            const console::Encoding encoding = console::inputEncoding();
            // The 0 that leaves the item is judged, but it is no run.
            const bool traced = trace.on() && str != "0";
            if (traced) trace.startLine(str, encoding, s);
            observer.startLine();
            const bool yes = trace.followed() ? isPalindromeLine(str, encoding, s, observer)
                                              : isPalindromeLine(str, encoding, s);
            trace.verdict(
                teaching::say(yes ? PalindromeWord::kPalindrome : PalindromeWord::kNotPalindrome),
                trace.line(yes ? "same" : "differs"));
            if (yes) {
                console::out() << "\n\tYES. It is a palindrome string." << endl;
            } else {
                setYellowon5f();
                console::out() << "\n\tNO. It is not a palindrome string." << endl;
                setWhiteon5f();
            }
        });
}
