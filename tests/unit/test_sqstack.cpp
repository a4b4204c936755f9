/*
 * Tests SqStack through its public calls: growth in steps of ten, clearing, popping when empty,
 * the print layout, and element types other than int. The print tests capture the output and
 * compare it with a listing built independently. Capacity is checked next to size because growth
 * must happen only when a push finds no room.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "stack/sqstack.h"

namespace {

std::string printed(SqStack<int>& stack) {
    ConsoleFixture console;
    stack.print();
    return console.output();
}

std::string expectedListing(int n) {
    // Values n down to 1, ten to a line, each followed by a tab.
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The line break comes before each group of ten, the first included. So 11 values give a
        // line of 11 down to 2, then a line with 1, and an empty stack prints just the final line
        // end.
        if (i % 10 == 0) text += "\n";
        text += std::to_string(n - i) + "\t";
    }
    return text + "\n";
}

TEST(SqStack, GrowsByTenSlotsKeepingOrder) {
    SqStack<int> stack(10);
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(stack.push(i));
    EXPECT_EQ(10, stack.capacity());
    // The eleventh push is the first that does not fit.
    ASSERT_TRUE(stack.push(11));
    EXPECT_EQ(20, stack.capacity());
    for (int i = 12; i <= 60; ++i) stack.push(i);
    EXPECT_EQ(60, stack.size());
    EXPECT_EQ(60, stack.capacity());
    stack.push(61);
    // Doubling from 10 would have passed through 40 to 80.
    EXPECT_EQ(70, stack.capacity());  // never doubled
    for (int i = 61; i >= 1; --i) EXPECT_EQ(i, stack.pop());
    EXPECT_TRUE(stack.empty());
}

TEST(SqStack, ClearKeepsCapacity) {
    SqStack<int> stack(10);
    for (int i = 0; i < 25; ++i) stack.push(i);
    stack.clear();
    EXPECT_EQ(0, stack.size());
    EXPECT_TRUE(stack.empty());
    // 25 pushes grew the stack from 10 to 20 to 30. Refilling it with exactly 30 values must not
    // grow it again.
    EXPECT_EQ(30, stack.capacity());
    for (int i = 0; i < 30; ++i) stack.push(i);
    EXPECT_EQ(30, stack.capacity());
}

TEST(SqStack, PopAndGetTop) {
    SqStack<int> stack(10);
    int e = 42;
    EXPECT_FALSE(stack.getTop(e));
    EXPECT_EQ(42, e);  // untouched on an empty stack
    stack.pop();       // harmless on an empty stack
    EXPECT_EQ(0, stack.size());
    stack.push(7);
    stack.push(8);
    EXPECT_EQ(8, stack.pop());
    ASSERT_TRUE(stack.getTop(e));
    EXPECT_EQ(7, e);
    EXPECT_EQ(1, stack.size());
    EXPECT_EQ(7, stack.pop());
    EXPECT_TRUE(stack.empty());
    stack.pop();
    EXPECT_EQ(0, stack.size());
}

TEST(SqStack, EmptyPopOnZeroCapacityStaysInside) {
    SqStack<double> stack(0);
    // pop() returns a reference, so even an empty stack must give it something valid to refer to.
    stack.pop() = 1.5;  // writes the spare slot, not outside any array
    EXPECT_TRUE(stack.empty());
    EXPECT_TRUE(stack.push(2.5));
    // A fixed step of ten also works from zero, where doubling would stay at zero.
    EXPECT_EQ(10, stack.capacity());
    EXPECT_EQ(2.5, stack.pop());
}

TEST(SqStack, PrintFormat) {
    // The sizes sit around the line length: empty, one value, a full line, one over, and six full
    // lines.
    for (int n : {0, 1, 10, 11, 60}) {
        SqStack<int> stack(10);
        for (int i = 1; i <= n; ++i) stack.push(i);
        EXPECT_EQ(expectedListing(n), printed(stack)) << n << " elements";
    }
}

TEST(SqStack, PrintNegativeValuesAndTwelve) {
    SqStack<int> stack(10);
    for (int i = 1; i <= 12; ++i) stack.push(i);
    EXPECT_EQ("\n12\t11\t10\t9\t8\t7\t6\t5\t4\t3\t\n2\t1\t\n", printed(stack));
    SqStack<int> negative(10);
    negative.push(-7);
    EXPECT_EQ("\n-7\t\n", printed(negative));
}

struct Cell {
    int row;
    int col;
};

TEST(SqStack, StructElementsSurviveGrowth) {
    SqStack<Cell> stack(10);
    // 35 pushes grow the stack three times, and the opposite signs show that neither field is lost
    // or swapped.
    for (int i = 0; i < 35; ++i) stack.push(Cell{i, -i});
    for (int i = 34; i >= 0; --i) {
        Cell c = stack.pop();
        EXPECT_EQ(i, c.row);
        EXPECT_EQ(-i, c.col);
    }
}

TEST(SqStack, NonTrivialElementsAreCopiedOneByOne) {
    SqStack<std::string> stack(10);
    // 21 strings force two growths. At 30 characters they typically own heap memory, so a bytewise
    // copy would leave two strings owning the same buffer.
    for (int i = 0; i < 21; ++i) stack.push(std::string(30, static_cast<char>('a' + i)));
    EXPECT_EQ(30, stack.capacity());
    for (int i = 20; i >= 0; --i)
        EXPECT_EQ(std::string(30, static_cast<char>('a' + i)), stack.pop());
}

}  // namespace
