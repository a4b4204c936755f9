/*
 * Holds the C code of bracket matching as text to be shown, with comments in English and Chinese
 * and labels on the lines that a step can point to.
 */
#include "apps/bracket_matching/code.h"

using teaching::also;
using teaching::code;
using teaching::comment;

const teaching::Listing& bracketsCode() {
    // The branch order carries the logic: a closer reaches the "stray" branch only after failing
    // to pair. Pushing it there makes the verdict right even on an empty stack: for ")" alone, s
    // ends with one bracket and `StackEmpty` is false. Letters match no branch and are passed
    // over.
    static const teaching::Listing listing(
        "brackets",
        {
            comment(0, "Matching: do the brackets of str pair? openers wait on s",
                    "括号匹配：str 的括号能否配对？左括号在栈 s 上等"),
            code("Status Matching(char *str) {"),
            code("    ClearStack(s);", "clear"),
            code("    for (i = 0; (c = str[i]) != '\\0'; i++) {"),
            comment(8, "an opener is pushed, to wait for its closer", "左括号入栈，等它的右括号"),
            code("        if (c == '(' || c == '[' || c == '{')"),
            code("            Push(s, c);", "push"),
            comment(8, "a closer that closes the top takes it off", "与栈顶配对的右括号：栈顶出栈"),
            code("        else if (GetTop(s, &e) && Pairs(e, c))", "pairs"),
            code("            Pop(s, &e);", "pair"),
            comment(8, "any other closer stays on s, and the scan stops",
                    "其他右括号留在栈上，扫描停止"),
            code("        else if (c == ')' || c == ']' || c == '}') {"),
            code("            Push(s, c);", "stray"),
            also("            break;"),
            code("        }"),
            code("    }"),
            comment(4, "they pair when no bracket is left on s", "栈上没有剩下括号，就能匹配"),
            code("    return StackEmpty(s);", "verdict"),
            code("}"),
        });
    return listing;
}
