// The tables of sqstack --report: what each student's file holds, counted,
// and the CSV a spreadsheet opens (RFC 4180: UTF-8 with a byte-order mark,
// CR LF line ends, a cell quoted when it holds a comma, a quote or a line
// end; a cell that starts like a formula is written as text).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "program/mastery.h"

namespace program {

// The kinds of question, in the order of the table's columns: the order of
// the demonstrations' descriptors (program/demonstrations.h), the order of
// the quiz's table in doc/trace-events.md. Every report has all of them.
const std::vector<const char*>& questionKindNames();
// The kinds of question about whole runs, in the order of their columns
// (after the others: the order of the descriptors).
const std::vector<const char*>& wholeKindNames();

// The answers given to the questions of one rule (one explanation).
struct RuleCount {
    long long answers = 0;
    long long wrong = 0;
    // Each wrong answer in its normal form ("" when the student asked to
    // be shown the answer) and how often it was given.
    std::map<std::string, long long> wrongAnswers;
};

// Runs and answers counted.
struct Counts {
    long long runs = 0;
    long long asked = 0;
    long long right = 0;
    // The runs that ended before they were done: by Ctrl-C, or because the
    // input ended ("interrupted", "input ended").
    long long interrupted = 0;
    // Per kind, in the order of questionKindNames(). An answer of a kind not
    // among them (nor among wholeKindNames()) counts in `asked` and `right`
    // only.
    std::vector<long long> kindAsked = std::vector<long long>(questionKindNames().size());
    std::vector<long long> kindRight = std::vector<long long>(questionKindNames().size());
    // Per kind of question about whole runs, in the order of wholeKindNames().
    std::vector<long long> wholeAsked = std::vector<long long>(wholeKindNames().size());
    std::vector<long long> wholeRight = std::vector<long long>(wholeKindNames().size());
    // Signs worth a teacher's look: the answers shown rather than given (an
    // empty reply), and those that came in under a second.
    long long shownAnswers = 0;
    long long fastAnswers = 0;

    void countAnswer(const std::string& kind, bool right);
    // The signs of one answer: whether its reply was empty, and its
    // milliseconds (negative: not known).
    void countSigns(bool empty, long long ms);
    void add(const Counts& other);
};

// An assignment's exercise as a file holds it: what its runs name, and the
// answers to its questions, in order.
struct ExerciseRecord {
    std::string assignment;
    std::string student;
    std::string seed;
    int attempt = 0;
    int place = 0;
    int exercise = 0;
    int item = 0;
    int level = 0;
    int questions = 0;
    // Whether its runs asked the questions about whole runs (a file that
    // does not say: they did).
    bool whole = true;
    struct Answer {
        std::string kind;
        std::string expected;
        std::string given;
        std::string answer;
        bool right = false;
        long long ms = -1;  // negative: not known
    };
    std::vector<Answer> answers;
};

// What one file holds, as far as it was read.
struct Tally : Counts {
    std::map<std::string, RuleCount> rules;  // by explanation
    // The exercises of an assignment, in the order their runs started, and
    // what each attempt of it counted.
    std::vector<ExerciseRecord> exercises;
    std::map<int, Counts> attempts;
    // Every answer in order, about its rule, for the student's mastery.
    std::vector<RuleAnswer> ruleAnswers;

    // A run, which names an exercise (null for a run of no assignment).
    void countRun(const ExerciseRecord* exercise = nullptr);
    void countInterrupted();
    void countAnswer(const std::string& kind, const std::string& explanation,
                     const std::string& answer, bool right,
                     const ExerciseRecord::Answer* details = nullptr, long long day = kUnknownDay);
    void add(const Tally& other);
    // A history in short, before the answers that follow: its answers go
    // among `ruleAnswers`, in runs of their own.
    void countSummary(const std::vector<ShortRule>& summary);

    // What the file's row counts: its best attempt (the most right, then the
    // fewest asked), when it holds an assignment's runs; everything otherwise.
    const Counts& shown() const;

   private:
    long long summaryRuns_ = 0;  // the runs a summary's answers took
    int attempt_ = 0;      // the attempt of the run in progress (0: none)
    int exerciseAt_ = -1;  // its exercise's place in `exercises`
};

// One student: the file's name (UTF-8) and what it held; for a file of an
// assignment, whether its exercises are those of their seeds ("yes", "no",
// or "" for a file of none).
struct StudentFile {
    std::string name;
    Tally tally;
    std::string checked;
};

// One row per file, then the row of all of them together:
//   file, runs, asked, right, percent right, then per kind "KIND right" and
//   "KIND asked", then interrupted, student, assignment, attempts, checked,
//   then per kind of question about whole runs "KIND right" and "KIND
//   asked", then answers shown, answers under a second (the columns added
//   later come after those before, so that a table keeps its columns where
//   they were). A file of an assignment's runs counts its best attempt; the
//   row of all files adds the rows up.
// The percentage has one decimal (66.7) and is empty when nothing was asked.
std::string scoresTable(const std::vector<StudentFile>& files);

// One row per rule (explanation) that an answer of any file was about, the
// rules with the most wrong answers first:
//   explanation, answers, wrong, students, students wrong, most common wrong
//   answers
// "students" counts the files with an answer about the rule, "students wrong"
// those with a wrong one; the last cell holds at most three wrong answers,
// the most common first, each with its count: "> (5); = (2)".
std::string mistakesTable(const std::vector<StudentFile>& files);

// One row per file, one column per rule of the demonstrations' questions
// (in their order, then any other rule a file's answers were about, by
// name): "mastered", "not yet" or "never asked", by the rules of mastery
// over the file's answers in order. The columns before the rules: file,
// student (of an assignment's runs). The last row counts, per rule, the
// files that hold it.
std::string masteryTable(const std::vector<StudentFile>& files);

// `text` as one CSV cell: quoted when it holds a comma, a quote, CR or LF,
// its quotes doubled; led by an apostrophe, and quoted, when it starts with
// =, +, -, @, a tab or CR, so that no spreadsheet reads it as a formula. A
// byte that starts or continues no UTF-8 character becomes U+FFFD.
std::string csvCell(std::string_view text);

// `right` of `asked` as a percentage with one decimal, rounded half up
// ("66.7"); empty when `asked` is 0.
std::string percentage(long long right, long long asked);

}  // namespace program
