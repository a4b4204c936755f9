// The report's later columns and the gradebooks' tables on students whose
// records are made by hand: the signs (answers shown, answers under a
// second) of the row's attempt, the kinds of question about whole runs, and
// the grades of each gradebook (the best attempt of each student at each
// assignment, over all of the student's files; the files left out).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/report.h"
#include "program/report_gradebook.h"
#include "program/report_table.h"

namespace {

using program::StudentFile;
using program::Tally;

// A run of `student`'s exercise at `assignment`, attempt `attempt`, then
// its answers: each right or not, its reply and its milliseconds.
struct Answer {
    bool right;
    const char* reply;
    long long ms;
};
void attempt(Tally& tally, const std::string& student, const std::string& assignment, int number,
             const std::vector<Answer>& answers, const char* kind = "relation") {
    program::ExerciseRecord exercise;
    exercise.assignment = assignment;
    exercise.student = student;
    exercise.seed = "0000000000000000";
    exercise.attempt = number;
    exercise.place = 1;
    exercise.exercise = 1;
    exercise.item = 12;
    exercise.level = 1;
    tally.countRun(&exercise);
    for (const Answer& a : answers) {
        program::ExerciseRecord::Answer details;
        details.kind = kind;
        details.answer = details.given = a.reply;
        details.right = a.right;
        details.ms = a.ms;
        tally.countAnswer(kind, "rule", a.reply, a.right, &details);
    }
}

TEST(ReportSigns, TheRowsAttemptCountsItsShownAndFastAnswers) {
    Tally tally;
    // Attempt 1: two shown, both fast; attempt 2, the better: one shown
    // (slow), one fast, one of exactly a second, one not timed.
    attempt(tally, "li", "hw3", 1, {{false, "", 10}, {false, "", 20}, {true, "<", 3000}});
    attempt(tally, "li", "hw3", 2,
            {{true, "<", 999}, {false, "", 5000}, {true, ">", 1000}, {true, "=", -1}});
    const program::Counts& shown = tally.shown();
    EXPECT_EQ(3, shown.right);
    EXPECT_EQ(1, shown.shownAnswers);
    EXPECT_EQ(1, shown.fastAnswers);
    // The file's totals count both.
    EXPECT_EQ(3, tally.shownAnswers);
    EXPECT_EQ(3, tally.fastAnswers);
}

TEST(ReportSigns, AnAnswerLineGivesItsMillisecondsAndWholeKindsTheirColumns) {
    Tally tally;
    const char* kLines[] = {
        R"({"event":"answer","kind":"postfix","answer":"1 2 +","right":true,"ms":400,"explanation":"p","whole":true})",
        R"({"event":"answer","kind":"open-calls","answer":"","right":false,"ms":1200,"explanation":"o"})",
        // No ms, or one that is no whole number: not known, not fast.
        R"({"event":"answer","kind":"relation","answer":"<","right":true,"explanation":"r"})",
        R"({"event":"answer","kind":"relation","answer":"<","right":true,"ms":"5","explanation":"r"})",
    };
    for (const char* line : kLines) ASSERT_EQ("", program::countEventLine(line, tally)) << line;
    EXPECT_EQ(1, tally.shownAnswers);
    EXPECT_EQ(1, tally.fastAnswers);
    const std::vector<const char*>& whole = program::wholeKindNames();
    ASSERT_EQ(9u, whole.size());
    EXPECT_STREQ("open-calls", whole[4]);
    EXPECT_STREQ("postfix", whole[8]);
    EXPECT_EQ(1, tally.wholeAsked[8]);
    EXPECT_EQ(1, tally.wholeRight[8]);
    EXPECT_EQ(1, tally.wholeAsked[4]);
    EXPECT_EQ(0, tally.wholeRight[4]);
    EXPECT_EQ(2, tally.kindAsked[5]);  // relation
}

TEST(Gradebooks, EachStudentsBestAttemptAtEachAssignmentOverTheirFiles) {
    std::vector<StudentFile> files(5);
    // Li's two files: hw3 twice (2 of 4, then 3 of 4), and hw4 in the other
    // (the best of 1 of 2 and 1 of 3 is the one that asked fewer).
    attempt(files[0].tally, "li", "hw3", 1, {{true, "<", 0}, {true, "<", 0}, {false, "<", 0}, {false, "<", 0}});
    attempt(files[0].tally, "li", "hw3", 2, {{true, "<", 0}, {true, "<", 0}, {true, "<", 0}, {false, "<", 0}});
    attempt(files[1].tally, "li", "hw4", 1, {{true, "<", 0}, {false, "<", 0}, {false, "<", 0}});
    attempt(files[1].tally, "li", "hw4", 2, {{true, "<", 0}, {false, "<", 0}});
    // An id with a comma and a quote; an attempt that answered nothing.
    attempt(files[2].tally, "Wang, \"Er\"", "hw3", 1, {{true, "<", 0}, {true, "<", 0}, {false, "<", 0}});
    attempt(files[2].tally, "Wang, \"Er\"", "hw4", 1, {});
    // A file of no assignment and one whose check failed.
    files[3].tally.countRun();
    files[3].tally.countAnswer("relation", "r", "<", true);
    attempt(files[4].tally, "zhou", "hw3", 1, {{true, "<", 0}});
    for (StudentFile& file : files) file.checked = "yes";
    files[3].checked = "";
    files[4].checked = "no";

    std::vector<program::LeftOut> leftOut;
    // Moodle: a Username column the import maps to the username, then one
    // column per assignment (Moodle's grade import, gradebooks.md).
    EXPECT_EQ("Username,hw3,hw4\r\n"
              "\"Wang, \"\"Er\"\"\",66.7,\r\n"
              "li,75.0,50.0\r\n",
              program::gradebookTable(program::Gradebook::kMoodle, files, leftOut));
    ASSERT_EQ(2u, leftOut.size());
    EXPECT_EQ(3u, leftOut[0].file);
    EXPECT_EQ(4u, leftOut[1].file);
    EXPECT_NE(std::string::npos, leftOut[0].why.find("no student's id"));
    EXPECT_NE(std::string::npos, leftOut[1].why.find("checked: no"));
    // Canvas: its five leading columns, the id as the SIS Login ID, and
    // Points Possible (Canvas's grade import, gradebooks.md).
    leftOut.clear();
    EXPECT_EQ("Student,ID,SIS User ID,SIS Login ID,Section,hw3,hw4\r\n"
              "Points Possible,,,,,100,100\r\n"
              "\"Wang, \"\"Er\"\"\",,,\"Wang, \"\"Er\"\"\",,66.7,\r\n"
              "li,,,li,,75.0,50.0\r\n",
              program::gradebookTable(program::Gradebook::kCanvas, files, leftOut));
    // Blackboard: Username on every row, every value quoted (Blackboard's
    // Grade Center upload, gradebooks.md).
    leftOut.clear();
    EXPECT_EQ("\"Username\",\"hw3\",\"hw4\"\r\n"
              "\"Wang, \"\"Er\"\"\",\"66.7\",\"\"\r\n"
              "\"li\",\"75.0\",\"50.0\"\r\n",
              program::gradebookTable(program::Gradebook::kBlackboard, files, leftOut));
    // No file with a grade: the heading alone.
    leftOut.clear();
    EXPECT_EQ("Username\r\n", program::gradebookTable(program::Gradebook::kMoodle,
                                                      {files[3], files[4]}, leftOut));
    EXPECT_EQ(2u, leftOut.size());
}

}  // namespace
