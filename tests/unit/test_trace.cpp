// The trace: its text view (lines, colours, the limit per run, widths, the
// waits of step mode), its events, the stack's growth hook and the stack
// commands' trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "console/platform/signals.h"
#include "console_fixture.h"
#include "stack/shared_stack.h"
#include "stack/sqstack.h"
#include "stack/stack_commands/stack_commands.h"
#include "teaching/json.h"
#include "teaching/screen.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"
#include "teaching_views.h"

namespace {

const std::string kTrace = "\x1b[93;44m";
const std::string kNormal = "\x1b[97;45m";
const std::string kGreen = "\x1b[92;45m";
const std::string kHeading = "stacks are written bottom to top: [bottom ... top]";

std::string line(const std::string& text) {
    return "\t  | " + text + "\n";
}

// A trace line with colours: the bar and the text in the trace's colour.
std::string coloured(const std::string& text) {
    return "\t" + kTrace + "  | " + text + kNormal + "\n";
}

// The lines of the text trace in `output`, without their "\t  | ".
std::vector<std::string> traceLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while ((at = output.find("\t  | ", at)) != std::string::npos) {
        const std::size_t end = output.find('\n', at);
        lines.push_back(output.substr(at + 5, end - at - 5));
        at = end;
    }
    return lines;
}

// One step with a line, as a demonstration makes it.
void step(teaching::Run& run, const std::string& text) {
    run.step("note", [&](teaching::Event& e) { e.line(text); });
}

// An event sink that keeps what it gets; it can be made to fail.
class Recorder : public teaching::EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override {
        if (failing) return false;
        events.push_back(std::string(head) + std::string(rest));
        return true;
    }
    std::vector<std::string> events;
    bool failing = false;
};

// ---- the text view -----------------------------------------------------------

TEST(Trace, OffWritesNothingAndFillsNothing) {
    ConsoleFixture console;
    teaching::Visit trace(1);
    EXPECT_FALSE(trace.on());
    bool filled = false;
    {
        teaching::Run run(trace, "off", {});
        trace.afterEntry();
        run.step("note", [&](teaching::Event&) { filled = true; });
        run.event("push", [&](teaching::Event&) { filled = true; });
        trace.note("a note");
    }
    EXPECT_FALSE(filled);
    EXPECT_EQ("", console.output());
}

TEST(Trace, TheFirstLineOfAVisitSaysHowStacksAreWritten) {
    TraceModeOn mode;
    ConsoleFixture console;
    {
        teaching::Visit trace(3);
        trace.afterEntry();
        trace.afterEntry();  // still one line end
        teaching::Run run(trace, "push", {});
        step(run, "push 5  [5]");
        step(run, "pop 5  []");
    }
    {
        teaching::Visit again(3);  // the next visit says it again
        teaching::Run run(again, "push", {});
        step(run, "push 6  [6]");
    }
    EXPECT_EQ("\n" + line(kHeading) + line("push 5  [5]") + line("pop 5  []") + line(kHeading) +
                  line("push 6  [6]"),
              console.output());
}

TEST(Trace, EachLineInItsOwnColourThenTheNormalOne) {
    TraceModeOn mode;
    console::OutputOptions options;
    options.colours = true;
    ConsoleFixture console("", options);
    teaching::Visit trace(7);
    trace.afterEntry();
    teaching::Run run(trace, "colours", {});
    step(run, "a");
    trace.note("b");
    // The line end before the first line is written in the colour in force.
    EXPECT_EQ("\n" + coloured(kHeading) + coloured("a") + coloured("b"), console.output());
}

TEST(Trace, FourHundredLinesEachRunThenTheExactCount) {
    TraceModeOn mode;
    const struct {
        int steps;
        long long skipped;  // steps reported through skip()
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
        teaching::Visit trace(11);
        int filled = 0;
        {
            teaching::Run run(trace, "limit", {});
            for (int i = 1; i <= c.steps; ++i)
                run.step("note", [&](teaching::Event& e) {
                    ++filled;
                    e.line("step " + std::to_string(i));
                });
            // Past the limit notes are dropped, not counted.
            trace.note("a note");
            run.skip(c.skipped);
            run.done();
            run.done();
        }
        const std::string text = console.output();
        EXPECT_EQ(std::min(c.steps, 400), filled) << c.steps;
        const bool hidden = c.steps > 400 || c.skipped > 0;
        // The heading, the steps shown and the count.
        EXPECT_EQ((hidden ? 401 : c.steps) + 1, std::count(text.begin(), text.end(), '\n'))
            << c.steps;
        EXPECT_EQ(c.last, text.substr(text.rfind('\t'))) << c.steps;
    }
}

TEST(Trace, EveryRunHasItsOwnLimitAndItsOwnCount) {
    TraceModeOn mode;
    ConsoleFixture console;
    teaching::Visit trace(11);
    for (int steps : {1023, 7}) {
        teaching::Run run(trace, "hanoi", {});
        for (int i = 1; i <= steps; ++i) step(run, "move " + std::to_string(i));
        run.done();
    }
    const std::vector<std::string> lines = traceLines(console.output());
    ASSERT_EQ(1u + 400 + 1 + 7, lines.size());
    EXPECT_EQ("move 400", lines[400]);
    EXPECT_EQ("... 623 more steps not shown", lines[401]);
    EXPECT_EQ("move 1", lines[402]);
    EXPECT_EQ("move 7", lines.back());
}

TEST(Trace, ARunLeftByCtrlCOrTheEndOfInputShowsItsCount) {
    TraceModeOn mode;
    for (bool interrupted : {true, false}) {
        Recorder events;
        EventsTo to(events);
        ConsoleFixture console;  // no input: a read ends it
        teaching::Visit trace(11);
        try {
            teaching::Run run(trace, "cut", {});
            for (int i = 1; i <= 450; ++i) step(run, "move");
            if (interrupted) {
                console::requestInterrupt();
                console::takeInterrupt();
                throw console::Interrupted();
            }
            console.input().getChar();
            FAIL() << "the input has ended";
        } catch (const console::Interrupted&) {
        } catch (const console::EndOfInput&) {
        }
        // After Ctrl-C, which a terminal echoes as ^C at the start of the
        // line, the count starts a line of its own.
        const std::string text = console.output();
        EXPECT_EQ((interrupted ? "\n" : "") + line("... 50 more steps not shown"),
                  text.substr(text.rfind("move\n") + 5));
        ASSERT_FALSE(events.events.empty());
        EXPECT_NE(std::string::npos,
                  events.events.back().find(interrupted ? "\"how\":\"interrupted\""
                                                        : "\"how\":\"input ended\""))
            << events.events.back();
    }
}

TEST(Trace, ANoteNeedsRoomForAStepAfterIt) {
    TraceModeOn mode;
    ConsoleFixture console;
    teaching::Visit trace(12);
    teaching::Run run(trace, "notes", {});
    for (int i = 0; i < 398; ++i) step(run, "s");
    trace.note("shown");      // line 399
    trace.note("not shown");  // would leave no room for a step
    step(run, "last");
    const std::string text = console.output();
    EXPECT_NE(std::string::npos, text.find(line("shown")));
    EXPECT_EQ(std::string::npos, text.find("not shown"));
    EXPECT_EQ(line("last"), text.substr(text.rfind('\t')));
}

TEST(Trace, LinesFitEightyColumns) {
    TraceModeOn mode;
    ConsoleFixture console;
    SqStack<int> stack(10);
    for (int v = 1; v <= 60; ++v) stack.push(v);
    {
        teaching::Visit trace(1);
        teaching::Run run(trace, "wide", {});
        run.step("push",
                 [&](teaching::Event& e) { e.line("push 60", teaching::numbers("s", stack)); });
        // Words alone too long for a line, and one word longer than a line.
        step(run, std::string(30, 'a') + " " + std::string(50, 'b') + " " + std::string(150, '9'));
    }
    const std::vector<std::string> lines = traceLines(console.output());
    ASSERT_GE(lines.size(), 5u);
    // "\t  | " takes 12 columns of the 80.
    for (const std::string& l : lines) EXPECT_LE(l.size(), 68u) << l;
    EXPECT_EQ(0u, lines[1].find("push 60  [... ("));
    EXPECT_EQ(lines[1].size() - 7, lines[1].find(" 59 60]"));
    EXPECT_EQ(std::string(30, 'a'), lines[2]);
    // Continuations are indented by two blanks; the word wider than a line is
    // cut only at the lines' ends, each cut marked.
    EXPECT_EQ("  " + std::string(50, 'b') + " " + std::string(14, '9') + "\\", lines[3]);
    EXPECT_EQ("  " + std::string(65, '9') + "\\", lines[4]);
    EXPECT_EQ("  " + std::string(65, '9') + "\\", lines[5]);
    EXPECT_EQ("  " + std::string(6, '9'), lines[6]);
}

// ---- widths ------------------------------------------------------------------

TEST(TextWidth, ColumnsOfUtf8) {
    EXPECT_EQ(0, teaching::displayWidth(""));
    EXPECT_EQ(5, teaching::displayWidth("abc d"));
    EXPECT_EQ(4, teaching::displayWidth("上海"));                  // wide characters
    EXPECT_EQ(2, teaching::displayWidth("\xc3\xa9\xe2\x96\xa0"));  // é ■
    EXPECT_EQ(2, teaching::displayWidth("\xff\xfe"));              // stray bytes
}

TEST(TextWidth, WrapAtBlanksAndCutOnlyAtTheLinesEnd) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        int width;
        int indent;
        Lines lines;
    } kCases[] = {
        {"", 10, 0, {""}},
        {"abc def", 10, 0, {"abc def"}},
        {"abc def ghij", 10, 0, {"abc def", "ghij"}},
        // A word wider than a line is cut at the line's end, and marked.
        {"abcdefghijklm", 10, 0, {"abcdefghi\\", "jklm"}},
        {"ab cdefghijklm", 10, 0, {"ab cdefgh\\", "ijklm"}},
        // A word that fits a line goes to the next one whole.
        {"ab cdefghij", 10, 0, {"ab", "cdefghij"}},
        // Continuation lines are narrower by the indent.
        {"abcd efghijklmn", 10, 2, {"abcd efgh\\", "ijklmn"}},
        // A wide character is never cut in two.
        {"上海自来水", 7, 0, {"上海自\\", "来水"}},
        // Leading blanks stay: the table's rows start with them.
        {"   7  [#]", 20, 0, {"   7  [#]"}},
        {"  abcdefghijkl", 10, 0, {"  abcdefg\\", "hijkl"}},
        // A stack's elements are never split.
        {"[12 34 56]", 7, 0, {"[12 34", "56]"}},
        // A lone question mark keeps what follows on its line.
        {"? 123456789", 10, 0, {"? 1234567\\", "89"}},
        {"? 12345678", 10, 0, {"? 12345678"}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.lines, teaching::wrapLine(c.text, c.width, c.indent)) << c.text;
}

TEST(TextWidth, AStackThatEndsALineGoesWholeToALineOfItsOwn) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        std::size_t whole;  // where the stack starts
        Lines lines;
    } kCases[] = {
        // It fits after the words: it stays.
        {"ab  [1 2]", 4, {"ab  [1 2]"}},
        // It fits a continuation line (8 columns) but not the rest of the
        // first: it goes there whole, not split at its blanks.
        {"abcd efg  [1 2 3]", 10, {"abcd efg", "[1 2 3]"}},
        {"abcd efg  [1 2 3]", std::string::npos, {"abcd efg", "[1 2 3]"}},
        {"abcdef  [1 2 3]", 8, {"abcdef", "[1 2 3]"}},
        {"abcdef  [1 2 3]", std::string::npos, {"abcdef  [1", "2 3]"}},
        // Wider than a continuation line: it flows as any words do.
        {"abcdef  [1 2 3 4 5]", 8, {"abcdef  [1", "2 3 4 5]"}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.lines, teaching::wrapLine(c.text, 10, 2, c.whole)) << c.text;
}

// The stack of `size` numbers 1, 2, ... fitted to `width` columns, in the
// English menu's words; `asked` counts the elements asked for.
std::string fittedNumbers(std::size_t size, int width, std::size_t* asked = nullptr) {
    const TraceModeOn english;
    return teaching::Shot::ofParts("s", size,
                                   [asked](std::string& out, std::size_t i) {
                                       if (asked != nullptr) ++*asked;
                                       out += std::to_string(i + 1);
                                   })
        .fitted(width);
}

TEST(TextWidth, StacksCutFromTheBottom) {
    EXPECT_EQ("[]", fittedNumbers(0, 20));
    EXPECT_EQ("[1 2 3]", fittedNumbers(3, 7));
    // At least the top, however narrow.
    EXPECT_EQ("[... (2 more) 3]", fittedNumbers(3, 6));
    EXPECT_EQ("[... (11 more) 12]", fittedNumbers(12, 20));
    EXPECT_EQ("[... (10 more) 11 12]", fittedNumbers(12, 21));
    const std::string cut = fittedNumbers(60, 40);
    EXPECT_LE(cut.size(), 40u);
    EXPECT_EQ(0u, cut.find("[... ("));
    EXPECT_EQ(cut.size() - 7, cut.find(" 59 60]"));
    // Only the elements shown are asked for: a huge stack costs a line.
    std::size_t asked = 0;
    fittedNumbers(2000000, 68, &asked);
    EXPECT_LT(asked, 40u);
}

// ---- step mode ---------------------------------------------------------------------

// The keys a page gives: a list of answers.
class Keys : public teaching::StepSource {
   public:
    explicit Keys(std::vector<std::string> answers, bool hint = true)
        : answers_(std::move(answers)), hint_(hint) {}
    std::string waitForStep() override {
        ++waits;
        if (next_ >= answers_.size()) return "c";
        return answers_[next_++];
    }
    bool wantsHint() const override { return hint_; }
    int waits = 0;

   private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
    bool hint_;
};

const std::string kHint = "Enter: next step  5 Enter: 5 steps  c Enter: run on  q Enter: quiet";

TEST(StepMode, TheKeysAreLinesReadPastTheLineBeingWorkedOn) {
    // The demonstration works on "3*(7-2)"; the waits read the lines after it.
    ConsoleFixture console("3*(7-2)\n\n2\nc\nnext\n");
    {
        StepModeOn mode;
        teaching::Visit trace(12);
        teaching::Run run(trace, "steps", {});
        EXPECT_EQ('3', console.input().getChar());
        for (int i = 1; i <= 6; ++i) step(run, "step " + std::to_string(i));
        EXPECT_EQ("*(7-2)\n", console.input().pending());
    }
    EXPECT_EQ("next", console.input().readAside());
    // One wait after step 1 (""), one after step 2 ("2": steps 3 and 4 go
    // on), one after step 4 ("c": the rest without waiting).
    EXPECT_EQ((std::vector<std::string>{kHeading, "step 1", kHint, "step 2", "step 3", "step 4",
                                        "step 5", "step 6"}),
              traceLines(console.output()));
}

TEST(StepMode, EachAnswer) {
    const struct {
        std::vector<std::string> answers;
        int waits;
        int shown;  // steps shown of 10
    } kCases[] = {
        {{"", "", ""}, 4, 10},  // Enter, Enter, Enter, then "c"
        {{"3"}, 2, 10},         // three steps, then "c"
        {{"0"}, 2, 10},         // 0 counts as one
        {{"99999999999999999"}, 1, 10},
        {{"q"}, 1, 1},  // the rest of the run untraced
        {{"Q"}, 1, 1},
        {{" c "}, 1, 10},    // blanks do not matter
        {{"x", ""}, 3, 10},  // not a key: asked again
    };
    for (const auto& c : kCases) {
        ConsoleFixture console;
        Keys keys(c.answers);
        {
            StepModeOn mode(&keys);
            teaching::Visit trace(1);
            teaching::Run run(trace, "answers", {});
            for (int i = 1; i <= 10; ++i) step(run, "step " + std::to_string(i));
        }
        const std::vector<std::string> lines = traceLines(console.output());
        EXPECT_EQ(c.waits, keys.waits) << c.answers[0];
        EXPECT_EQ(c.shown,
                  std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("step ", 0) == 0; }))
            << c.answers[0];
        // No count line after "q": the user asked for quiet.
        EXPECT_EQ(std::string::npos, console.output().find("more steps")) << c.answers[0];
    }
}

TEST(StepMode, QuietLastsTheRestOfItsRunOnly) {
    ConsoleFixture console;
    Keys keys({"q"});
    {
        StepModeOn mode(&keys);
        teaching::Visit trace(1);
        for (const char* name : {"first", "second"}) {
            teaching::Run run(trace, name, {});
            for (int i = 1; i <= 3; ++i) step(run, std::string(name) + " " + std::to_string(i));
        }
    }
    // After "q", nothing more of the first run; the second is shown whole
    // (its first wait answered "c" by the keys once they run out).
    EXPECT_EQ((std::vector<std::string>{kHeading, "first 1", kHint, "second 1", "second 2",
                                        "second 3"}),
              traceLines(console.output()));
    EXPECT_EQ(2, keys.waits);
}

TEST(StepMode, TheHintOncePerVisitAndNotForThePage) {
    for (bool typed : {true, false}) {
        ConsoleFixture console;
        Keys keys({"", "", "", ""}, typed);
        {
            StepModeOn mode(&keys);
            teaching::Visit trace(1);
            for (int r = 0; r < 2; ++r) {
                teaching::Run run(trace, "run", {});
                step(run, "a");
                step(run, "b");
            }
        }
        const std::vector<std::string> lines = traceLines(console.output());
        EXPECT_EQ(typed ? 1 : 0, std::count(lines.begin(), lines.end(), kHint));
    }
}

TEST(StepMode, CtrlCWhileWaitingStopsTheRun) {
    ConsoleFixture console("\n\n");
    StepModeOn mode;
    teaching::Visit trace(11);
    int shown = 0;
    EXPECT_THROW(
        {
            teaching::Run run(trace, "run", {});
            console::requestInterrupt();
            for (int i = 1; i <= 5; ++i) {
                step(run, "move");
                ++shown;
            }
        },
        console::Interrupted);
    console::takeInterrupt();
    EXPECT_EQ(0, shown);
}

// ---- events ---------------------------------------------------------------------------

TEST(TraceEvents, RunsAndStepsAreNumberedAndEveryEventIsKept) {
    Recorder events;
    EventsTo to(events);
    ConsoleFixture console;
    SqStack<int> stack(10);
    {
        teaching::Visit trace(3);
        EXPECT_TRUE(trace.on());
        for (int r = 0; r < 2; ++r) {
            teaching::Run run(trace, "push", {teaching::numbers("s", stack)});
            stack.push(r);
            run.step("push", [&](teaching::Event& e) {
                e.stack("s").field("value", r);
                e.line("push " + std::to_string(r), teaching::numbers("s", stack));
            });
            run.event("note", [&](teaching::Event& e) { e.field("quiet", true); });
            run.done();
        }
    }
    // Nothing on the screen without the text trace.
    EXPECT_EQ("", console.output());
    ASSERT_EQ(8u, events.events.size());
    const std::string& first = events.events[0];
    EXPECT_EQ(0u, first.find("{\"item\":3,\"run\":"));
    EXPECT_NE(std::string::npos, first.find("\"step\":1,\"event\":\"run\",\"version\":2,"
                                            "\"title\":\"push\",\"heading\":\"push\",\"stacks\":{\"s\":[]}}"));
    EXPECT_NE(std::string::npos,
              events.events[5].find("\"step\":2,\"event\":\"push\",\"stack\":\"s\","
                                    "\"value\":1,\"text\":\"push 1  [0 1]\"}"));
    EXPECT_NE(std::string::npos, events.events[6].find("\"event\":\"note\",\"quiet\":true}"));
    EXPECT_NE(std::string::npos,
              events.events[7].find("\"step\":4,\"event\":\"end\",\"steps\":4,\"how\":\"done\"}"));
    // The second run's number is the first's plus one.
    const auto runOf = [](const std::string& json) {
        const std::size_t at = json.find("\"run\":") + 6;
        return std::stoll(json.substr(at));
    };
    EXPECT_EQ(runOf(events.events[0]) + 1, runOf(events.events[4]));
}

TEST(TraceEvents, NoLimitAppliesToTheEvents) {
    TraceModeOn mode;
    Recorder events;
    EventsTo to(events);
    ConsoleFixture console;
    {
        teaching::Visit trace(11);
        teaching::Run run(trace, "many", {});
        for (int i = 0; i < 1000; ++i) step(run, "move");
    }
    EXPECT_EQ(1002u, events.events.size());
    EXPECT_EQ(402u, traceLines(console.output()).size());
}

TEST(TraceEvents, ThePagesMarkNamesTheEventOfEachStepsLine) {
    Recorder events;
    EventsTo to(events);
    MarkedTraceOn mode;
    ConsoleFixture console;
    {
        teaching::Visit trace(3);
        teaching::Run run(trace, "marks", {});
        run.event("push", [](teaching::Event& e) { e.stack("s").field("value", 1); });
        step(run, "first");
        trace.note("a note has no mark");
        step(run, std::string(100, 'x'));  // wrapped: one mark, before its first line
    }
    const std::string out = console.output();
    // The run's events: the run (1), the push (2), "first" (3), the long one
    // (4). Runs are numbered since the program started.
    const std::size_t at = events.events[0].find("\"run\":") + 6;
    const std::string run = events.events[0].substr(at, events.events[0].find(',', at) - at);
    const std::string first = "\x1b]5179;" + run + ";3\x07";
    const std::string second = "\x1b]5179;" + run + ";4\x07";
    ASSERT_NE(std::string::npos, out.find(first + "\t  | first\n"));
    ASSERT_NE(std::string::npos, out.find(second + "\t  | " + std::string(67, 'x') + "\\\n"));
    EXPECT_EQ(2u, std::count(out.begin(), out.end(), '\x07'));
    // The heading, before the first mark, has none of its own.
    EXPECT_LT(out.find(kHeading), out.find(first));
    EXPECT_NE(std::string::npos, events.events[2].find("\"step\":3,"));
    EXPECT_NE(std::string::npos, events.events[2].find("\"text\":\"first\""));
}

TEST(TraceEvents, NoMarkWithoutThePage) {
    TraceModeOn mode;
    ConsoleFixture console;
    {
        teaching::Visit trace(3);
        teaching::Run run(trace, "plain", {});
        step(run, "a");
    }
    EXPECT_EQ(std::string::npos, console.output().find('\x1b' + std::string("]")));
}

TEST(TraceEvents, ASinkThatFailsIsDroppedAndTheRunGoesOn) {
    TraceModeOn mode;
    Recorder events;
    EventsTo to(events);
    ConsoleFixture console;
    teaching::Visit trace(1);
    teaching::Run run(trace, "failing", {});
    step(run, "a");
    events.failing = true;
    step(run, "b");
    events.failing = false;
    step(run, "c");
    EXPECT_EQ(2u, events.events.size());  // the run and "a"
    EXPECT_EQ((std::vector<std::string>{kHeading, "a", "b", "c"}), traceLines(console.output()));
}

TEST(JsonWriter, ValuesCommasAndEscapes) {
    teaching::JsonWriter json;
    json.beginObject();
    json.key("a").value(1);
    json.key("b").beginArray();
    json.value(-2.5);
    json.value(1.0 / 0.0);
    json.value(-1.0 / 0.0);
    json.value(0.0 / 0.0);
    json.value(0.1);
    json.value(true);
    json.null();
    json.endArray();
    json.key("c").beginObject();
    json.endObject();
    json.key("d").value(std::string("q\"\\\n\t\x01 上"));
    json.endObject();
    EXPECT_EQ(
        "{\"a\":1,\"b\":[-2.5,\"inf\",\"-inf\",\"nan\",0.1,true,null],\"c\":{},"
        "\"d\":\"q\\\"\\\\\\n\\t\\u0001 上\"}",
        json.text());
}

TEST(JsonWriter, BytesOfNoCharacterBecomeHexText) {
    const struct {
        std::string in;
        std::string out;
    } kCases[] = {
        {"\xe4\xb8", "\\\\xe4\\\\xb8"},             // cut short
        {"\xc0\xaf", "\\\\xc0\\\\xaf"},             // overlong
        {"\xed\xa0\x80", "\\\\xed\\\\xa0\\\\x80"},  // a surrogate
        {"\xff"
         "a",
         "\\\\xffa"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // a whole four-byte character
    };
    for (const auto& c : kCases) {
        std::string out;
        teaching::appendJsonString(out, c.in);
        EXPECT_EQ(c.out, out);
    }
}

TEST(JsonWriter, MembersOfAnObjectItWrote) {
    // Strings that hold what ends a value elsewhere (a quote, a comma,
    // brackets), and values that nest.
    teaching::JsonWriter json;
    json.beginObject();
    json.key("event").value("run");
    json.key("title").value(std::string("a \"},[\\\" b"));
    json.key("stacks").beginObject();
    json.key("opter").beginArray();
    json.value("]");
    json.value("}");
    json.endArray();
    json.key("S").beginArray();
    json.beginArray();
    json.value(1);
    json.value(2);
    json.endArray();
    json.endArray();
    json.endObject();
    json.key("version").value(2);
    json.key("right").value(false);
    json.key("line").value(std::string("\\"));
    json.endObject();
    const std::vector<teaching::JsonMember> members = teaching::jsonMembers(json.text());
    std::vector<std::pair<std::string, std::string>> got;
    for (const teaching::JsonMember& m : members) got.emplace_back(m.key, m.value);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"event", "\"run\""},
        {"title", "\"a \\\"},[\\\\\\\" b\""},
        {"stacks", "{\"opter\":[\"]\",\"}\"],\"S\":[[1,2]]}"},
        {"version", "2"},
        {"right", "false"},
        {"line", "\"\\\\\""},
    };
    EXPECT_EQ(expected, got);
    EXPECT_TRUE(teaching::jsonMembers("{}").empty());
    EXPECT_TRUE(teaching::jsonMembers("").empty());
}

// ---- the stack's growth ------------------------------------------------------------------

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
    const std::string expected = "\n" + coloured(kHeading) + coloured("pop 5  []") + kGreen +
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
        EXPECT_NE(std::string::npos, console.output().find("\t  | push 60  [... ("));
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

namespace {

// ---- the quiz ------------------------------------------------------------------

teaching::Question popQuestion() {
    teaching::Question q;
    q.kind = "pop-value";
    q.text = "which value?";
    q.form = teaching::AnswerForm::kNumber;
    q.expected = "1";
    q.picture = {"s now: [1]"};
    q.explanation = "pop-takes-top";
    q.reason = {"the top"};
    return q;
}

TEST(Quiz, AQuestionCutByTheEndOfInputIsNotCountedAndNothingWaits) {
    // Nothing to answer with: the input ends at the question. The step cut
    // there is neither shown nor waited at, and no score is given.
    ConsoleFixture console("");
    StepModeOn step;
    QuizOn quiz;
    EXPECT_THROW(
        {
            teaching::Visit visit(4);
            teaching::Run run(visit, "cut", {});
            run.step("pop", [](teaching::Event& e) {
                e.ask(popQuestion);
                e.line("pop 1");
            });
        },
        console::EndOfInput);
    EXPECT_EQ((std::vector<std::string>{kHeading, "s now: [1]", "? which value?"}),
              traceLines(console.output()));
}

TEST(Quiz, RightWrongShownAndAskedAgain) {
    const std::string right = teaching::sayIn(console::Language::kEnglish, teaching::Word::kRight);
    const struct {
        const char* replies;
        std::vector<std::string> said;  // the lines after the question
    } kCases[] = {
        {"1\n", {right, "pop 1"}},
        {" +1 \n", {right, "pop 1"}},
        {"2\n", {teaching::sayIn(console::Language::kEnglish, teaching::Word::kWrong, 1), "  the top", "pop 1"}},
        {"\n", {teaching::sayIn(console::Language::kEnglish, teaching::Word::kShown, 1), "  the top", "pop 1"}},
        {"x\none\n1\n",
         {"answer with a whole number", "answer with a whole number", right, "pop 1"}},
    };
    for (const auto& c : kCases) {
        ConsoleFixture console(c.replies);
        QuizOn quiz;
        {
            teaching::Visit visit(4);
            teaching::Run run(visit, "quiz", {});
            run.step("pop", [](teaching::Event& e) {
                e.ask(popQuestion);
                e.line("pop 1");
            });
        }
        std::vector<std::string> lines = traceLines(console.output());
        ASSERT_GE(lines.size(), 4u) << c.replies;
        EXPECT_EQ("? which value?", lines[2]) << c.replies;
        const std::vector<std::string> after(lines.begin() + 3, lines.end() - 1);
        EXPECT_EQ(c.said, after) << c.replies;
        EXPECT_EQ(0u, lines.back().find("score: ")) << c.replies;
    }
}

TEST(Quiz, QuestionsPastTheMostOfARunAreCountedNotMade) {
    // 40 steps with a question, asked in either way a demonstration asks:
    // 30 questions are made and asked, the other 10 only counted.
    for (const bool beforeTheStep : {false, true}) {
        std::string replies;
        for (int i = 0; i < 30; ++i) replies += "1\n";
        ConsoleFixture console(replies);
        QuizOn quiz;
        int made = 0;
        const auto make = [&made] {
            ++made;
            return popQuestion();
        };
        {
            teaching::Visit visit(4);
            teaching::Run run(visit, "forty", {});
            for (int i = 0; i < 40; ++i) {
                if (beforeTheStep) run.ask(make);
                run.step("pop", [&](teaching::Event& e) {
                    if (!beforeTheStep) e.ask(make);
                    e.line("pop 1");
                });
            }
        }
        EXPECT_EQ(30, made) << beforeTheStep;
        const std::vector<std::string> lines = traceLines(console.output());
        EXPECT_EQ(30, std::count(lines.begin(), lines.end(), "? which value?")) << beforeTheStep;
        // The 31st step's question is the first not asked: said before its line.
        const auto stop = std::find(lines.begin(), lines.end(),
                                    "30 questions asked: no more in this run, the steps go on");
        ASSERT_NE(lines.end(), stop) << beforeTheStep;
        EXPECT_EQ(30, std::count(lines.begin(), stop, "pop 1")) << beforeTheStep;
        EXPECT_EQ(10, std::count(stop, lines.end(), "pop 1")) << beforeTheStep;
        EXPECT_EQ("score: 30 of 30; 10 steps not asked", lines.back()) << beforeTheStep;
    }
}

TEST(Quiz, ARunAfterOneLeftQuietIsAskedAgain) {
    // "q" at the first run's first step wait; the second run's two steps are
    // asked (its waits answered "c" once the keys run out).
    ConsoleFixture console("1\n1\n1\n");
    Keys keys({"q"});
    StepModeOn step(&keys);
    QuizOn quiz;
    {
        teaching::Visit visit(4);
        for (const char* name : {"first", "second"}) {
            teaching::Run run(visit, name, {});
            for (int i = 0; i < 2; ++i)
                run.step("pop", [](teaching::Event& e) {
                    e.ask(popQuestion);
                    e.line("pop 1");
                });
        }
    }
    const std::vector<std::string> lines = traceLines(console.output());
    EXPECT_EQ(3, std::count(lines.begin(), lines.end(), "? which value?"));
    std::vector<std::string> scores;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(scores),
                 [](const std::string& l) { return l.rfind("score: ", 0) == 0; });
    EXPECT_EQ((std::vector<std::string>{"score: 1 of 1", "score: 2 of 2"}), scores);
}

}  // namespace
