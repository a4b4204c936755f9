#include "apps/bracket_matching.h"

#include "apps/line_dialogue.h"
#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/globals.h"

using shell::endl;

namespace {

bool closes(char c, int opener) {
    return (c == ')' && opener == '(') || (c == ']' && opener == '[') ||
           (c == '}' && opener == '{');
}

}  // namespace

bool bracketsMatch(const std::string& str, SqStack<int>& stack) {
    const int j = static_cast<int>(str.size());
    stack.clear();
    for (int i = 0; i < j; ++i) {
        const char c = str[static_cast<std::size_t>(i)];
        int tmp = 0;
        if (c == '(' || c == '[' || c == '{') {
            stack.push(c);
        } else if (stack.getTop(tmp) && closes(c, tmp)) {
            stack.pop();
        } else if (c == ')' || c == ']' || c == '}') {
            // A stray closer: leave it on the stack so the verdict is negative.
            stack.push(c);
            break;
        }
    }
    return stack.size() == 0;
}

void BracketMatching() {
    shell::Output& out = shell::out();
    out << "\n\t=======================Bracket Matching=======================" << endl;
    setCayonon5f();
    out << "\nCheck wheter the brackets in the input string are matched exactly. The brackets "
           "include {,},[,],(,)."
        << endl;
    setWhiteon5f();
    judgeLinesUntilZero("\n\tPress 0 to return to the menu. Please input a string:",
                        [](const std::string& str) {
                            if (bracketsMatch(str, s))
                                shell::out() << "\n\tThe brackets can exactly match." << endl;
                            else
                                shell::out() << "\n\tThe brackets cannot match." << endl;
                        });
}
