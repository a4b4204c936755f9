/*
 * Holds the C code of the two-stack evaluation as text to be shown, with comments in two
 * languages. The labels are looked up by `ExpressionTrace` in expression.cpp, which maps each
 * action to a line through them, so a label renamed here must be renamed there too.
 */
#include "apps/expression/code.h"

using teaching::code;
using teaching::comment;

const teaching::Listing& expressionCode() {
    // For 2+3 the + is pushed over #, the line end becomes # and reduces + to 5, then # meets #
    // and empties `opter`, which ends the loop. A reduction reads no new character, so c is
    // compared again with the new top. It spans two labels, "reduce" for the pops and "result" for
    // the push, because the trace lights them separately. b is popped before a since the right
    // operand lies on top: 7-2 pops 2, then 7.
    static const teaching::Listing listing(
        "expression",
        {
            comment(0, "GetValue: the value of the line typed, by opter and opval",
                    "求值：用 opter 和 opval 两个栈算出输入这一行的值"),
            code("double GetValue() {"),
            code("    Push(opter, '#'); c = getchar();", "start"),
            code("    while (!StackEmpty(opter)) {"),
            comment(8, "an operand: its first digit, then each digit after it",
                    "操作数：第一位数字入栈，后面的数字逐位并入"),
            code("        if (isdigit(c)) {"),
            code("            Push(opval, c - '0');", "operand"),
            code("            while (isdigit(c = getchar())) {"),
            code("                Pop(opval, &x); Push(opval, x * 10 + (c - '0'));", "digit"),
            code("            }"),
            comment(8, "the line end is read as the end mark #", "行尾当作结束符 #"),
            code("        } else if (c == '\\n') {"),
            code("            c = '#';", "line-end"),
            comment(8, "else the table: < push c, = a pair off, > reduce",
                    "否则查表：< 则 c 入栈，= 则去掉一对，> 则归约"),
            code("        } else switch (Precede(GetTop(opter), c)) {", "table"),
            code("        case '<':"),
            code("            Push(opter, c); c = getchar(); break;", "push"),
            code("        case '=':"),
            code("            Pop(opter, &x); if (x == '(') c = getchar(); break;", "pair"),
            code("        case '>':"),
            code("            Pop(opter, &theta); Pop(opval, &b); Pop(opval, &a);", "reduce"),
            code("            Push(opval, Operate(a, theta, b)); break;", "result"),
            code("        default:"),
            code("            Invalid(); c = getchar();", "notice"),
            code("        }"),
            code("    }"),
            comment(4, "opter is empty: the value is on top of opval", "opter 空了：值在 opval 栈顶"),
            code("    return GetTop(opval);", "value"),
            code("}"),
        });
    return listing;
}
