#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "apps/expression.h"
#include "console_fixture.h"

namespace {

TEST(Index, TablePositions) {
    const std::string order = "+-*/()#";
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, Index(order[i])) << order[i];
    for (char ch : {'0', ' ', '\n', '.', '^', '%', 'x', '\0', '\x80'}) EXPECT_EQ(0, Index(ch));
}

TEST(Compare, EveryCellOfTheTable) {
    const std::string order = "+-*/()#";
    const char* const kRows[7] = {">><<<>>", ">><<<>>", ">>>><>>", ">>>><>>",
                                  "<<<<<=x", ">>>>x>>", "<<<<<x="};
    for (std::size_t r = 0; r < 7; ++r)
        for (std::size_t c = 0; c < 7; ++c)
            EXPECT_EQ(kRows[r][c], Compare(order[r], order[c])) << order[r] << order[c];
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
