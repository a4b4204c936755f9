#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "apps/expression/expression.h"
#include "console_fixture.h"

namespace {

TEST(Index, TablePositions) {
    const std::string order = "+-*/()#";
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, Index(order[i])) << order[i];
    for (char ch : {'0', ' ', '\n', '.', '^', '%', 'x', '\0', '\x80'}) EXPECT_EQ(0, Index(ch));
}

// What the character read does against the one on top of opter, from the
// rules of operator precedence: * and / rank above + and -, operators of one
// rank go from left to right, so an operator on top reduces before one of the
// same or a lower rank and lets one of a higher rank in; an opening
// parenthesis always goes in, and ')' and the end '#' reduce every operator.
// An open '(' lets everything in until its ')' closes it; the bottom '#'
// lets everything in until the end '#'. A ')' that no '(' opened, and the end
// inside an open '(', are impossible.
char precedence(char top, char read) {
    auto rank = [](char ch) {
        if (ch == '+' || ch == '-') return 1;
        if (ch == '*' || ch == '/') return 2;
        return 0;
    };
    if (rank(top) > 0) {
        if (rank(read) > 0) return rank(top) >= rank(read) ? '>' : '<';
        return read == '(' ? '<' : '>';
    }
    if (top == '(') return read == ')' ? '=' : read == '#' ? 'x' : '<';
    if (top == '#') return read == '#' ? '=' : read == ')' ? 'x' : '<';
    // ')' never stands on opter. Were it there, it would be a finished
    // operand: it reduces before anything but a '(' right after it.
    return read == '(' ? 'x' : '>';
}

TEST(Compare, EveryCellFollowsThePrecedenceRules) {
    const std::string table = "+-*/()#";
    for (char top : table)
        for (char read : table) EXPECT_EQ(precedence(top, read), Compare(top, read)) << top << read;
    for (char ch : {' ', '.', '5', '\n'}) {
        EXPECT_EQ('x', Compare('#', ch));
        EXPECT_EQ('x', Compare(ch, '#'));
    }
}

TEST(Calculate, LeftOperandFirst) {
    EXPECT_EQ(5.0, Calculate('+', 2, 3));
    EXPECT_EQ(-1.0, Calculate('-', 2, 3));
    EXPECT_EQ(6.0, Calculate('*', 2, 3));
    EXPECT_EQ(3.5, Calculate('/', 7, 2));
    EXPECT_TRUE(std::isinf(Calculate('/', 1, 0)));
    EXPECT_TRUE(std::isnan(Calculate('/', 0, 0)));
}

// Evaluates `text` from fresh stacks; returns the value and what was printed.
struct Evaluated {
    double value;
    std::string printed;
    std::string pending;
    int left;  // values left on opval
};

Evaluated evaluate(const std::string& text) {
    opval.clear();
    opter.clear();
    ConsoleFixture console(text);
    Evaluated e;
    e.value = GetValue();
    e.printed = console.output();
    e.pending = console.input().pending();
    e.left = opval.size();
    return e;
}

TEST(GetValue, ValuesOfExpressions) {
    const std::pair<const char*, double> kCases[] = {
        {"2+3*4\n", 14},
        {"(2+3)*4\n", 20},
        {"8-3-2\n", 3},
        {"8/2/2\n", 2},
        {"7/2\n", 3.5},
        {"1/3\n", 1.0 / 3},
        {"2*(3+4)\n", 14},
        {"007\n", 7},
        {"0\n", 0},
        {"1-1\n", 0},
        {"0*5\n", 0},
        {"((12))\n", 12},
        {"-5\n", -5},
        {"1+\n", 1},
        {"*\n", 0},
        {"\n", 0},
        {"()\n", 0},
        {"2(3)\n", 3},
        {"12+30/6-2*3\n", 11},
    };
    for (const auto& c : kCases) {
        const Evaluated e = evaluate(c.first);
        EXPECT_DOUBLE_EQ(c.second, e.value) << c.first;
        EXPECT_EQ("", e.printed) << c.first;
        EXPECT_TRUE(opter.empty()) << c.first;
        EXPECT_GE(e.left, 1) << c.first;
    }
}

// ---- a second evaluator, by recursive descent, to compare with -------------

// An expression := term (+|- term)*, term := factor (*|/ factor)*, factor :=
// digits | ( expression ), evaluated as it is parsed.
class Descent {
   public:
    explicit Descent(std::string text) : text_(std::move(text)) {}

    double expression() {
        double value = term();
        while (at('+') || at('-')) {
            const char op = text_[pos_++];
            const double right = term();
            value = op == '+' ? value + right : value - right;
        }
        return value;
    }

   private:
    bool at(char ch) const { return pos_ < text_.size() && text_[pos_] == ch; }

    double term() {
        double value = factor();
        while (at('*') || at('/')) {
            const char op = text_[pos_++];
            const double right = factor();
            value = op == '*' ? value * right : value / right;
        }
        return value;
    }

    double factor() {
        if (at('(')) {
            ++pos_;
            const double value = expression();
            ++pos_;  // ')'
            return value;
        }
        double value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
            value = value * 10 + (text_[pos_++] - '0');
        return value;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

// A well-formed expression: sums of products of numbers and parenthesised
// expressions, nested up to `depth` deep.
std::string randomExpression(std::mt19937& random, int depth) {
    auto below = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    std::string text;
    const unsigned terms = 1 + below(3);
    for (unsigned t = 0; t < terms; ++t) {
        if (t > 0) text += "+-"[below(2)];
        const unsigned factors = 1 + below(3);
        for (unsigned f = 0; f < factors; ++f) {
            if (f > 0) text += "*/"[below(2)];
            if (depth > 0 && below(3) == 0)
                text += "(" + randomExpression(random, depth - 1) + ")";
            else
                text += std::to_string(below(f == 0 ? 120 : 12));
        }
    }
    return text;
}

TEST(GetValue, AgreesWithRecursiveDescent) {
    EXPECT_EQ(14.0, Descent("2+3*4").expression());
    EXPECT_EQ(3.0, Descent("8-3-2").expression());
    EXPECT_EQ(20.0, Descent("(2+3)*4").expression());
    std::mt19937 random(20240611);
    for (int i = 0; i < 1500; ++i) {
        const std::string text = randomExpression(random, 3);
        const double expected = Descent(text).expression();
        const Evaluated e = evaluate(text + "\n");
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(e.value)) << text;
        else
            EXPECT_EQ(expected, e.value) << text;
        EXPECT_EQ("", e.printed) << text;
        EXPECT_TRUE(opter.empty()) << text;
        EXPECT_EQ(1, e.left) << text;
    }
}

TEST(GetValue, InvalidCharactersAndEarlyEnds) {
    const struct {
        const char* text;
        double value;
        int notices;
        const char* pending;
    } kCases[] = {
        {"(1+2\n)\n", 3, 1, ""},  {"1+2)\n\n", 3, 1, ""}, {"1 + 2\n+2\n", 3, 1, ""},
        {"1+2#5\n", 3, 0, "5\n"}, {"1.5\n\n", 1, 1, ""},  {"4/\x80\n2\n", 2, 1, ""},
    };
    for (const auto& c : kCases) {
        const Evaluated e = evaluate(c.text);
        EXPECT_DOUBLE_EQ(c.value, e.value) << c.text;
        std::string notices;
        for (int i = 0; i < c.notices; ++i) notices += "Invalid. Please input again:";
        EXPECT_EQ(notices, e.printed) << c.text;
        EXPECT_EQ(c.pending, e.pending) << c.text;
    }
}

TEST(GetValue, HugeNumbersBecomeInfinite) {
    EXPECT_TRUE(std::isinf(evaluate(std::string(400, '9') + "\n").value));
    EXPECT_TRUE(std::isinf(evaluate("1/0\n").value));
    EXPECT_TRUE(std::isnan(evaluate("0/0\n").value));
}

// Values left on opval by a line serve the following lines first.
TEST(GetValue, LeftOverValuesServeLaterLines) {
    opval.clear();
    opter.clear();
    ConsoleFixture console("2(3)\n+1\n\n2(3)\n\n()\n");
    EXPECT_EQ(3.0, GetValue());
    opval.pop();
    EXPECT_EQ(3.0, GetValue());
    opval.pop();
    EXPECT_TRUE(opval.empty());
    // A line without any value gives 0 and leaves nothing behind once popped.
    EXPECT_EQ(0.0, GetValue());
    opval.pop();
    EXPECT_TRUE(opval.empty());
    // ... unless an earlier line left a value: then that value is the result.
    EXPECT_EQ(3.0, GetValue());
    opval.pop();
    EXPECT_EQ(2.0, GetValue());
    EXPECT_EQ(1, opval.size());
    opval.pop();
    EXPECT_EQ(0.0, GetValue());  // "()" on an empty opval
    opval.pop();
    EXPECT_TRUE(opval.empty());
}

TEST(ExpressionDialogue, PopsOnlyWhatItPrintedAndEndsOnZero) {
    opval.clear();
    opter.clear();
    ConsoleFixture console("2(3)\n0\nrest\n");
    Expression();
    EXPECT_EQ(1, opval.size());
    double top = 0;
    opval.getTop(top);
    EXPECT_EQ(2.0, top);
    EXPECT_EQ("", console.input().pending());
    opval.clear();
    ConsoleFixture ended("1+\n");
    EXPECT_THROW(Expression(), console::EndOfInput);
    opval.clear();
    opter.clear();
}

}  // namespace
