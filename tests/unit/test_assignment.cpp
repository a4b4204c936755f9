// Assignment files: what a sound one says, and the one line that names the
// fault of each bad one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/assignment.h"

namespace {

// Splits text at each newline and keeps empty lines, since the expected errors count lines by
// position. "a\n\nb" gives "a", "" and "b"; empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // A last line without a newline is still kept, but a final newline adds no empty line
            // after it: start then equals the size.
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(Assignment, ASoundFileAndItsDefaults) {
    program::Assignment a;
    std::string error;
    // The text mixes in a comment, a blank line, an indent and uneven spaces, all of which must be
    // accepted. ASSERT stops the test before items is indexed if parsing fails.
    ASSERT_TRUE(program::parseAssignment(
        "hw3.txt", linesOf("# week 3\nname = hw3\n\n  items=12:2 11:1   7  1-6:3\n"), a, error))
        << error;
    EXPECT_EQ("hw3", a.name);
    ASSERT_EQ(4u, a.items.size());
    // Items keep the order they are written in, and "12:2" splits into item 12 and level 2.
    EXPECT_STREQ("12", a.items[0].demonstration->assignable->name);
    EXPECT_EQ(2, a.items[0].level);
    EXPECT_EQ(3, a.items[0].runs);  // items 7, 8, 10 and 12 run 3 times
    EXPECT_EQ(1, a.items[1].runs);
    // Item 7 is written without a level and gets 1.
    EXPECT_EQ(1, a.items[2].level);
    EXPECT_STREQ("1-6", a.items[3].demonstration->assignable->name);
    EXPECT_EQ(3, a.items[3].level);
    EXPECT_EQ(30, a.questions);
    EXPECT_EQ(program::Assignment::Mode::kQuiz, a.mode);
    EXPECT_FALSE(a.attempts.has_value());
    EXPECT_FALSE(a.language.has_value());
    EXPECT_TRUE(a.whole);

    // The object still holds the values of hw3, so the checks below also show that name,
    // questions, mode and whole are overwritten.
    ASSERT_TRUE(program::parseAssignment(
        "e.txt",
        linesOf("name=Final exam\nitems=8\nruns=2\nquestions=10\nmode=exam\nlanguage=en\nwhole=no"),
        a, error))
        << error;
    EXPECT_EQ("Final exam", a.name);
    // The runs line replaces the 3 runs that item 8 has by default.
    EXPECT_EQ(2, a.items[0].runs);
    EXPECT_EQ(10, a.questions);
    EXPECT_EQ(program::Assignment::Mode::kExam, a.mode);
    EXPECT_EQ(1, a.attempts.value_or(0));  // one attempt in an exam
    // The fallback differs from the expected value, so a language left unset fails here too.
    EXPECT_EQ(console::Language::kEnglish, a.language.value_or(console::Language::kChinese));
    EXPECT_FALSE(a.whole);
}

TEST(Assignment, EachFaultIsOneLineNamingTheFileAndTheLine) {
    // A fault within a line carries its line number, while a missing key belongs to no line and
    // names just the file. The empty text lacks both required keys, yet only 'name' is reported.
    const struct {
        const char* text;
        const char* error;
    } kCases[] = {
        {"name = hw3\nitems 12\n", "sqstack: a.txt:2: not a 'key = value' line"},
        {"name = hw3\nitems = 12\ncolour = red\n",
         "sqstack: a.txt:3: unknown key 'colour' (the keys: name, items, runs, questions, mode, "
         "attempts, language, whole)"},
        {"name = hw3\nname = hw4\n", "sqstack: a.txt:2: 'name' is given twice"},
        {"name =\nitems = 12\n", "sqstack: a.txt:1: 'name' has no value"},
        {"name = hw3\nitems = 12 9\n",
         "sqstack: a.txt:2: item '9' has no exercises (the items that have: 1-6, 7, 8, 10, 11, "
         "12, 13, 14, 15)"},
        {"name = hw3\nitems = 12:4\n",
         "sqstack: a.txt:2: item 12 has the level '4': a level is 1, 2 or 3"},
        {"name = hw3\nitems = 12:\n",
         "sqstack: a.txt:2: item 12 has the level '': a level is 1, 2 or 3"},
        {"name = hw3\nitems = 12\nruns = 0\n",
         "sqstack: a.txt:3: runs is '0': a whole number from 1 to 20"},
        {"name = hw3\nitems = 12\nquestions = 31\n",
         "sqstack: a.txt:3: questions is '31': a whole number from 1 to 30"},
        {"name = hw3\nitems = 12\nmode = test\n", "sqstack: a.txt:3: mode is 'test': quiz or exam"},
        {"name = hw3\nitems = 12\nattempts = -1\n",
         "sqstack: a.txt:3: attempts is '-1': a whole number from 1 to 999"},
        {"name = hw3\nitems = 12\nlanguage = fr\n", "sqstack: a.txt:3: language is 'fr': zh or en"},
        {"name = hw3\nitems = 12\nwhole = maybe\n", "sqstack: a.txt:3: whole is 'maybe': yes or no"},
        {"items = 12\n", "sqstack: a.txt: the assignment has no 'name' line"},
        {"name = hw3\n", "sqstack: a.txt: the assignment has no 'items' line"},
        {"", "sqstack: a.txt: the assignment has no 'name' line"},
        {"name = h\x01w\nitems = 12\n", "sqstack: a.txt:1: the name holds a control character"},
    };
    for (const auto& c : kCases) {
        // Made anew for each case, so that nothing parsed earlier can supply a missing key or
        // leave an old message behind.
        program::Assignment a;
        std::string error;
        EXPECT_FALSE(program::parseAssignment("a.txt", linesOf(c.text), a, error)) << c.text;
        // The whole message is compared, so any change of wording, key list or range has to be
        // made in the table as well.
        EXPECT_EQ(c.error, error) << c.text;
    }
}

}  // namespace
