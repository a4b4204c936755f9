#include "apps/palindrome_string.h"

#include "apps/line_dialogue.h"
#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/globals.h"

using shell::endl;

bool isPalindromeLine(const std::string& str, SqStack<int>& stack) {
    const int j = static_cast<int>(str.size());
    stack.clear();
    for (int i = 0; i < j; ++i) stack.push(str[static_cast<std::size_t>(i)]);
    // The pops deliver the line backwards, so this compares it with its reverse.
    for (int i = 0; i < j; ++i)
        if (stack.pop() != str[static_cast<std::size_t>(i)]) return false;
    return true;
}

void palindromeString() {
    shell::Output& out = shell::out();
    out << "\n\t=======================Palindrome String=======================" << endl;
    setCayonon5f();
    out << "\nA palindrome string is a sequence of characters which reads the same backward as "
           "forward, such as madam or racecar or abba."
        << endl;
    out << "\n\tPlease check if a string is a Palindrome string." << endl;
    setWhiteon5f();
    judgeLinesUntilZero("\n\tPress 0 to return to the menu. Please input a string: ",
                        [](const std::string& str) {
                            if (isPalindromeLine(str, s)) {
                                shell::out() << "\n\tYES. It is a palindrome string." << endl;
                            } else {
                                setYellowon5f();
                                shell::out() << "\n\tNO. It is not a palindrome string." << endl;
                                setWhiteon5f();
                            }
                        });
}
