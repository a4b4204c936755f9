// The trace writer, the stack's growth hook and the stack commands' trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "console/trace.h"
#include "console_fixture.h"
#include "stack/shared_stack.h"
#include "stack/sqstack.h"
#include "stack/stack_commands.h"
#include "trace_mode.h"

namespace {

const std::string kBlack = "\x1b[30;45m";
const std::string kNormal = "\x1b[97;45m";
const std::string kGreen = "\x1b[92;45m";

std::string line(const std::string& text) {
    return "\t  | " + text + "\n";
}

TEST(Trace, OffWritesNothingAndDescribesNothing) {
    ConsoleFixture console;
    console::Trace trace;
    bool described = false;
    trace.afterEntry();
    trace.step([&] {
        described = true;
        return std::string("x");
    });
    trace.note("a note");
    trace.count(5);
    trace.finish();
    EXPECT_FALSE(trace.on());
    EXPECT_FALSE(described);
    EXPECT_EQ("", console.output());
}

TEST(Trace, LinesAfterAnEntryStartOnALineOfTheirOwn) {
    TraceModeOn mode;
    ConsoleFixture console;
    console::Trace trace;
    trace.afterEntry();
    trace.afterEntry();  // still one line end
    trace.step([] { return std::string("push 5  [5]"); });
    trace.step([] { return std::string("pop 5  []"); });
    trace.finish();
    EXPECT_EQ("\n" + line("push 5  [5]") + line("pop 5  []"), console.output());
}

TEST(Trace, EachLineInItsOwnColourThenTheNormalOne) {
    TraceModeOn mode;
    console::OutputOptions options;
    options.colours = true;
    ConsoleFixture console("", options);
    console::Trace trace;
    trace.afterEntry();
    trace.step([] { return std::string("a"); });
    trace.note("b");
    // The line end before the first line is written in the colour in force.
    EXPECT_EQ("\n" + kBlack + line("a") + kNormal + kBlack + line("b") + kNormal, console.output());
}

TEST(Trace, FourHundredLinesThenTheExactCount) {
    TraceModeOn mode;
    const struct {
        int steps;
        long long counted;  // steps reported through count()
        std::string last;   // the last line written
    } kCases[] = {
        {399, 0, line("step 399")},
        {400, 0, line("step 400")},
        {401, 0, line("... 1 more steps not shown")},
        {1000, 0, line("... 600 more steps not shown")},
        {400, 7, line("... 7 more steps not shown")},
    };
    for (const auto& c : kCases) {
        ConsoleFixture console;
        console::Trace trace;
        int described = 0;
        for (int i = 1; i <= c.steps; ++i)
            trace.step([&] {
                ++described;
                return "step " + std::to_string(i);
            });
        // Past the limit notes are dropped, not counted.
        trace.note("a note");
        if (c.counted > 0) trace.count(c.counted);
        trace.finish();
        trace.finish();
        trace.step([] { return std::string("after the end"); });
        trace.finish();
        const std::string text = console.output();
        EXPECT_EQ(std::min(c.steps, 400), described) << c.steps;
        const bool hidden = c.steps > 400 || c.counted > 0;
        EXPECT_EQ(hidden ? 401 : c.steps, std::count(text.begin(), text.end(), '\n')) << c.steps;
        EXPECT_EQ(c.last, text.substr(text.rfind('\t'))) << c.steps;
    }
}

TEST(Trace, ANoteNeedsRoomForAStepAfterIt) {
    TraceModeOn mode;
    ConsoleFixture console;
    console::Trace trace;
    for (int i = 0; i < 398; ++i) trace.step([] { return std::string("s"); });
    trace.note("shown");      // line 399
    trace.note("not shown");  // would leave no room for a step
    trace.step([] { return std::string("last"); });
    const std::string text = console.output();
    EXPECT_NE(std::string::npos, text.find(line("shown")));
    EXPECT_EQ(std::string::npos, text.find("not shown"));
    EXPECT_EQ(line("last"), text.substr(text.rfind('\t')));
}

TEST(Trace, BytesAndStacks) {
    EXPECT_EQ("a", console::traceChar('a'));
    EXPECT_EQ("~", console::traceChar('~'));
    EXPECT_EQ("\\n", console::traceChar('\n'));
    EXPECT_EQ("\\x20", console::traceChar(' '));
    EXPECT_EQ("\\x00", console::traceChar('\0'));
    EXPECT_EQ("\\x7f", console::traceChar('\x7f'));
    EXPECT_EQ("\\xff", console::traceChar('\xff'));

    SqStack<int> stack(2);
    EXPECT_EQ("[]", console::stackText(stack));
    for (int v : {3, 7, 2}) stack.push(v);  // grows past its capacity
    EXPECT_EQ("[3 7 2]", console::stackText(stack));
    stack.pop();
    EXPECT_EQ("[3 7]", console::stackText(stack));
    EXPECT_EQ("[#3 #7]", console::stackText(stack, [](int v) { return "#" + std::to_string(v); }));

    // A huge stack: its top kMostShownElements after the number of the others.
    SqStack<int> huge(10);
    for (int v = 1; v <= 1000; ++v) huge.push(v);
    const std::string all = console::stackText(huge);
    EXPECT_EQ(0u, all.find("[1 2 3 "));
    EXPECT_EQ(all.size() - 10, all.find(" 999 1000]"));
    huge.push(1001);
    huge.push(1002);
    const std::string cut = console::stackText(huge);
    EXPECT_EQ(0u, cut.find("[... (2 more) 3 4 5 "));
    EXPECT_EQ(cut.size() - 10, cut.find("1001 1002]"));
}

class GrowthLog : public StackGrowthObserver {
   public:
    void grew(int oldCapacity, int newCapacity, int copied) override {
        seen.emplace_back(oldCapacity, newCapacity, copied);
    }
    std::vector<std::tuple<int, int, int>> seen;
};

TEST(SqStack, TellsItsGrowthObserverOfEachGrowthOnly) {
    SqStack<double> stack(10);
    GrowthLog log;
    stack.setGrowthObserver(&log);
    for (int i = 1; i <= 25; ++i) stack.push(i);
    for (int i = 0; i < 20; ++i) stack.pop();
    for (int i = 1; i <= 25; ++i) stack.push(i);  // room up to 30: no growth
    using G = std::tuple<int, int, int>;
    EXPECT_EQ((std::vector<G>{G{10, 20, 10}, G{20, 30, 20}}), log.seen);
    stack.push(0);
    EXPECT_EQ(G(30, 40, 30), log.seen.back());
    stack.setGrowthObserver(nullptr);
    for (int i = 0; i < 20; ++i) stack.push(i);
    EXPECT_EQ(3u, log.seen.size());
    EXPECT_EQ(60, stack.capacity());
}

// ---- the stack commands' trace ----------------------------------------------

TEST(StackCommandTrace, PopIsTracedBeforeItsGreenHeading) {
    TraceModeOn mode;
    console::OutputOptions options;
    options.colours = true;
    s.clear();
    s.push(5);
    ConsoleFixture console("", options);
    pop();
    const std::string expected = "\n" + kBlack + line("pop 5  []") + kNormal + kGreen +
                                 "\n\tPop data 5 success. The current status of the stack is: \n";
    EXPECT_EQ(expected, console.output().substr(0, expected.size()));
    s.clear();
}

TEST(StackCommandTrace, TheGrowthHookLeavesWithTheCommand) {
    s.clear();
    {
        TraceModeOn mode;
        ConsoleFixture console;
        createStack();
        EXPECT_NE(std::string::npos, console.output().find("\t  | push 60  [1 2 3 4 5 6 7 8 9 "));
    }
    // Growing `s` outside the command reports nothing, traced or not.
    TraceModeOn mode;
    ConsoleFixture console;
    const int capacity = s.capacity();
    while (s.capacity() == capacity) s.push(0);
    EXPECT_EQ("", console.output());
    s.clear();
}

}  // namespace
