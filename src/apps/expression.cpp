#include "apps/expression.h"

#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/globals.h"

using shell::endl;

namespace {

// Rows: the operator on top of opter; columns: the character read. Both in
// the order of Index (+ - * / ( ) #), seven to a row.
const char compare[] = ">><<<>>>><<<>>>>>><>>>>>><>><<<<<=x>>>>x>><<<<<x=";
static_assert(sizeof compare == 7 * 7 + 1, "a 7 by 7 table");

char nextChar() {
    return static_cast<char>(shell::in().getChar());
}

bool isDecimalDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// An operand off opval, or 0 when the stack has none left.
double takeOperand() {
    double value = 0;
    if (opval.getTop(value)) opval.pop();
    return value;
}

}  // namespace

int Index(char ch) {
    switch (ch) {
        case '+':
            return 1;
        case '-':
            return 2;
        case '*':
            return 3;
        case '/':
            return 4;
        case '(':
            return 5;
        case ')':
            return 6;
        case '#':
            return 7;
        default:
            return 0;
    }
}

char Compare(char ch1, char ch2) {
    const int row = Index(ch1);
    const int col = Index(ch2);
    if (row == 0 || col == 0) return 'x';
    return compare[(row - 1) * 7 + (col - 1)];
}

double Calculate(char ch, double left, double right) {
    switch (ch) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        case '/':
            return left / right;
        default:
            return 0;
    }
}

double GetValue() {
    int count = 0;
    opter.clear();
    opter.push('#');
    shell::in().discard();
    char ch = nextChar();
    for (;;) {
        if (opter.empty()) {
            // The result is the top of opval: this line's value, or, for a line
            // without one, what an earlier line left there. Only when opval is
            // empty does the line give 0, which is pushed so that it can be
            // taken off like any result.
            double value = 0;
            if (!opval.getTop(value)) opval.push(value);
            return value;
        }
        if (isDecimalDigit(ch)) {
            const double digit = ch - '0';
            if (count == 1) {
                const double top = opval.pop();
                opval.push(top * 10 + digit);
            } else {
                opval.push(digit);
                count = 1;
            }
            ch = nextChar();
            continue;
        }
        if (ch == '\n') {
            ch = '#';
            continue;
        }
        char top = '#';
        opter.getTop(top);
        switch (Compare(top, ch)) {
            case '<':
                opter.push(ch);
                ch = nextChar();
                break;
            case '=':
                opter.pop();
                if (ch == ')')
                    ch = nextChar();
                else
                    opter.clear();
                break;
            case '>': {
                const char op = opter.pop();
                const double right = takeOperand();
                const double left = takeOperand();
                opval.push(Calculate(op, left, right));
                break;
            }
            default:
                shell::out() << "Invalid. Please input again:";
                shell::in().discard();
                ch = nextChar();
                break;
        }
        count = 0;
    }
}

void Expression() {
    shell::Output& out = shell::out();
    out << "\n\t=======================Expression Values=======================" << endl;
    setCayonon5f();
    out << "\n\tEnter an expression with +-*/ and (), then caculate its value." << endl;
    setWhiteon5f();
    setGreenon5f();
    out << "\n\tPress 0 to return to the menu. \n";
    setWhiteon5f();
    double value = 0;
    do {
        out << "\n\tPlease input an Expression: ";
        value = GetValue();
        setGreenon5f();
        out << "\n\tThe value of the Expression is: " << value << endl;
        setWhiteon5f();
        opval.pop();
    } while (value != 0);
}
