// The report's parts: a line of an event file counted (or named as no
// event), the CSV's cells, the percentage, and both tables on small sets of
// students whose answers are made by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "program/report.h"
#include "program/report_table.h"

namespace {

using program::StudentFile;
using program::Tally;

// The table's lines, each ending in CR LF, after the byte-order mark.
std::string table(const std::vector<std::string>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Zeros for `n` kinds of question: "0,0" each.
std::string zeros(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += i == 0 ? "0,0" : ",0,0";
    return text;
}

const char kHeading[] =
    "file,runs,asked,right,percent right,pop-value right,pop-value asked,"
    "pop-character right,pop-character asked,pairs right,pairs asked,remainder right,"
    "remainder asked,hanoi-move right,hanoi-move asked,relation right,relation asked,"
    "push-or-skip right,push-or-skip asked,queen-column right,queen-column asked,"
    "maze-way right,maze-way asked,interrupted,student,assignment,attempts,checked,"
    // The columns added later: the kinds of question about whole runs, then
    // the signs worth a teacher's look.
    "top-after right,top-after asked,size-after right,size-after asked,"
    "deepest-brackets right,deepest-brackets asked,first-unpaired right,first-unpaired asked,"
    "open-calls right,open-calls asked,most-operators right,most-operators asked,"
    "operators-at-read right,operators-at-read asked,opval-capacity right,opval-capacity asked,"
    "postfix right,postfix asked,answers shown,answers under a second";

// The cells after `checked`: nothing asked about whole runs, and the signs.
std::string later(int shown = 0, int fast = 0) {
    return "," + zeros(9) + "," + std::to_string(shown) + "," + std::to_string(fast);
}

TEST(Report, CellsAreQuotedAndNeverFormulas) {
    const struct {
        const char* text;
        const char* cell;
    } kCases[] = {
        {"li.jsonl", "li.jsonl"},
        {"", ""},
        {"张三.jsonl", "张三.jsonl"},
        {"wang, 2.jsonl", "\"wang, 2.jsonl\""},
        {"say \"hi\".jsonl", "\"say \"\"hi\"\".jsonl\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        // What a spreadsheet would take for a formula is text.
        {"=", "\"'=\""},
        {"=1+2 (3)", "\"'=1+2 (3)\""},
        {"+x", "\"'+x\""},
        {"-3 (2)", "\"'-3 (2)\""},
        {"@sum", "\"'@sum\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"=a,\"b\"", "\"'=a,\"\"b\"\"\""},
        // Only the first character counts.
        {"a=b", "a=b"},
        {"x-1", "x-1"},
        // A byte of no UTF-8 character (a name in another encoding).
        {"a\xff"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xe5\xbc", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.cell, program::csvCell(c.text)) << c.text;
}

TEST(Report, PercentageHasOneDecimalRoundedHalfUp) {
    const struct {
        long long right, asked;
        const char* shown;
    } kCases[] = {
        {0, 0, ""},         {0, 5, "0.0"},         {5, 5, "100.0"},  {2, 3, "66.7"},
        {1, 3, "33.3"},     {1, 8, "12.5"},        {1, 16, "6.3"},   {1, 6, "16.7"},
        {199, 200, "99.5"}, {1999, 2000, "100.0"}, {1, 2001, "0.0"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.shown, program::percentage(c.right, c.asked)) << c.right << "/" << c.asked;
}

TEST(Report, EachLineIsAnEventOrNamedAsNone) {
    const struct {
        const char* line;
        bool event;
    } kCases[] = {
        {"", true},
        {" \t\r", true},
        {R"({"item":1,"run":1,"step":1,"event":"run","version":2,"title":"pop"})", true},
        {R"({"event":"push","stack":"s","value":3})"
         "\r",
         true},
        {R"({"event":"some kind to come"})", true},
        {R"({"item":1,"run":1)", false},  // cut short
        {"not json", false},
        {R"(["event","run"])", false},
        {R"("run")", false},
        {R"({"run":1})", false},
        {R"({"event":7})", false},
        {"{\"event\":\"run\",\"title\":\"\xff\"}", false},  // not UTF-8
        {R"({"event":"run"} {"event":"run"})", false},
        // An answer needs what is counted of it.
        {R"({"event":"answer","kind":"pairs","answer":"y","explanation":"e"})", false},
        {R"({"event":"answer","kind":"pairs","answer":"y","right":"true","explanation":"e"})",
         false},
        {R"({"event":"answer","answer":"y","right":true,"explanation":"e"})", false},
        {R"({"event":"answer","kind":"pairs","answer":1,"right":true,"explanation":"e"})", false},
        {R"({"event":"answer","kind":"pairs","answer":"y","right":true})", false},
        {R"({"event":"answer","kind":"pairs","answer":"y","right":true,"explanation":"e"})", true},
    };
    for (const auto& c : kCases) {
        Tally tally;
        const std::string why = program::countEventLine(c.line, tally);
        EXPECT_EQ(c.event, why.empty()) << c.line << ": " << why;
    }
}

TEST(Report, ADeepLineIsReadWithoutRecursion) {
    // Arrays in arrays, deeper than a stack of calls could go.
    const std::size_t depth = 200000;
    Tally tally;
    const std::string nest = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_NE("", program::countEventLine(nest, tally));
    EXPECT_EQ("", program::countEventLine("{\"event\":\"run\",\"deep\":" + nest + "}", tally));
    EXPECT_EQ(1, tally.runs);
}

TEST(Report, LinesCountRunsAndAnswersByKind) {
    Tally tally;
    const char* kLines[] = {
        R"({"item":12,"run":1,"step":1,"event":"run","version":2,"title":"expression 1+2"})",
        R"({"item":12,"run":1,"step":2,"event":"push","stack":"opter","value":"#"})",
        R"({"event":"note","question":"top #, read +","kind":"relation","choices":["<"]})",
        R"({"event":"answer","kind":"relation","answer":"<","right":true,"explanation":"a"})",
        R"({"event":"answer","kind":"relation","answer":"=","right":false,"explanation":"b"})",
        R"({"event":"answer","kind":"maze-way","answer":"","right":false,"explanation":"c"})",
        // A kind that no column has counts in the totals only.
        R"({"event":"answer","kind":"new-kind","answer":"x","right":true,"explanation":"d"})",
        R"({"event":"end","steps":9,"how":"done","asked":4,"right":2})",
        R"({"item":4,"run":2,"step":1,"event":"run","version":2,"title":"pop"})",
        // Runs left before they were done, by Ctrl-C or the input's end.
        R"({"item":4,"run":2,"step":2,"event":"end","steps":2,"how":"interrupted"})",
        R"({"item":4,"run":3,"step":1,"event":"run","version":2,"title":"pop"})",
        R"({"item":4,"run":3,"step":2,"event":"end","steps":2,"how":"input ended"})",
    };
    for (const char* line : kLines) ASSERT_EQ("", program::countEventLine(line, tally)) << line;
    EXPECT_EQ(3, tally.runs);
    EXPECT_EQ(2, tally.interrupted);
    EXPECT_EQ(4, tally.asked);
    EXPECT_EQ(2, tally.right);
    // relation is the sixth kind, maze-way the ninth.
    const std::vector<long long> asked = {0, 0, 0, 0, 0, 2, 0, 0, 1};
    const std::vector<long long> right = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(asked, tally.kindAsked);
    EXPECT_EQ(right, tally.kindRight);
    EXPECT_EQ(1, tally.rules.at("b").wrongAnswers.at("="));
    EXPECT_EQ(1, tally.rules.at("c").wrongAnswers.at(""));
    EXPECT_EQ(0, tally.rules.at("a").wrong);
}

TEST(Report, ScoresOneRowPerFileAndOneOfAll) {
    std::vector<StudentFile> files(3);
    files[0].name = "li.jsonl";
    files[0].tally.countRun();
    files[0].tally.countRun();
    files[0].tally.countAnswer("relation", "a", "<", true);
    files[0].tally.countAnswer("relation", "b", ">", false);
    files[0].tally.countAnswer("hanoi-move", "h", "AC", true);
    files[1].name = "wang, 2.jsonl";
    files[1].tally.countRun();
    files[1].tally.countAnswer("pop-value", "p", "59", false);
    files[1].tally.countAnswer("maze-way", "m", "d", true);
    files[1].tally.countInterrupted();
    files[2].name = "=empty.jsonl";  // ran nothing, asked nothing
    EXPECT_EQ(table({
                  kHeading,
                  // pop-value, pop-character, pairs, remainder, hanoi-move,
                  // relation, push-or-skip, queen-column, maze-way
                  // Files of no assignment: its four cells empty.
                  "li.jsonl,2,3,2,66.7," + zeros(4) + ",1,1,1,2," + zeros(3) + ",0,,,," + later(),
                  "\"wang, 2.jsonl\",1,2,1,50.0,0,1," + zeros(7) + ",1,1,1,,,," + later(),
                  "\"'=empty.jsonl\",0,0,0,," + zeros(9) + ",0,,,," + later(),
                  "(all files),3,5,3,60.0,0,1," + zeros(3) + ",1,1,1,2," + zeros(2) + ",1,1,1,,,," +
                      later(),
              }),
              program::scoresTable(files));
    // No file: the heading and a row of nothing.
    EXPECT_EQ(table({kHeading, "(all files),0,0,0,," + zeros(9) + ",0,,,," + later()}),
              program::scoresTable({}));
}

TEST(Report, MistakesOneRowPerRuleTheMostWrongFirst) {
    std::vector<StudentFile> files(3);
    Tally& a = files[0].tally;
    a.countAnswer("relation", "end-reduces", "<", false);
    a.countAnswer("relation", "end-reduces", "<", false);
    a.countAnswer("relation", "end-reduces", ">", true);
    a.countAnswer("pop-value", "pop-takes-top", "59", false);
    Tally& b = files[1].tally;
    b.countAnswer("relation", "end-reduces", "<", false);
    b.countAnswer("relation", "end-reduces", "=", false);
    b.countAnswer("push-or-skip", "item-fits", "p", true);
    b.countAnswer("relation", "pushed-on-the-bottom", "=", false);
    Tally& c = files[2].tally;
    c.countAnswer("relation", "end-reduces", "", false);
    c.countAnswer("pop-value", "pop-takes-top", "60", true);
    // Four different wrong answers: the three most common are named.
    for (const char* answer : {"d", "c", "d", "b", "d", "c", "a", "b", "d", "c"})
        c.countAnswer("remainder", "remainder-is-the-digit", answer, false);
    EXPECT_EQ(table({
                  "explanation,answers,wrong,students,students wrong,most common wrong answers",
                  "remainder-is-the-digit,10,10,1,1,d (4); c (3); b (2)",
                  // The answers given as often in their order; the empty
                  // reply asked to be shown the answer.
                  "end-reduces,6,5,3,3,< (3); (no answer) (1); = (1)",
                  // As many wrong and students: by name.
                  "pop-takes-top,2,1,2,1,59 (1)",
                  "pushed-on-the-bottom,1,1,1,1,\"'= (1)\"",
                  "item-fits,1,0,1,0,",
              }),
              program::mistakesTable(files));
}

}  // namespace
