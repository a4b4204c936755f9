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

namespace program {

// The kinds of question, in the order of the table's columns: the order of
// the demonstrations' descriptors (program/demonstrations.h), the order of
// the quiz's table in doc/trace-events.md. Every report has all of them.
const std::vector<const char*>& questionKindNames();

// The answers given to the questions of one rule (one explanation).
struct RuleCount {
    long long answers = 0;
    long long wrong = 0;
    // Each wrong answer in its normal form ("" when the student asked to
    // be shown the answer) and how often it was given.
    std::map<std::string, long long> wrongAnswers;
};

// What one file holds, as far as it was read.
struct Tally {
    long long runs = 0;
    long long asked = 0;
    long long right = 0;
    // The runs that ended before they were done: by Ctrl-C, or because the
    // input ended ("interrupted", "input ended").
    long long interrupted = 0;
    // Per kind, in the order of questionKindNames(). An answer of a kind not
    // among them counts in `asked` and `right` only.
    std::vector<long long> kindAsked = std::vector<long long>(questionKindNames().size());
    std::vector<long long> kindRight = std::vector<long long>(questionKindNames().size());
    std::map<std::string, RuleCount> rules;  // by explanation

    void countRun() { ++runs; }
    void countInterrupted() { ++interrupted; }
    void countAnswer(const std::string& kind, const std::string& explanation,
                     const std::string& answer, bool right);
    void add(const Tally& other);
};

// One student: the file's name (UTF-8) and what it held.
struct StudentFile {
    std::string name;
    Tally tally;
};

// One row per file, then the row of all of them together:
//   file, runs, asked, right, percent right, then per kind "KIND right" and
//   "KIND asked", then interrupted (the columns added later come after
//   those before, so that a table keeps its columns where they were).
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

// `text` as one CSV cell: quoted when it holds a comma, a quote, CR or LF,
// its quotes doubled; led by an apostrophe, and quoted, when it starts with
// =, +, -, @, a tab or CR, so that no spreadsheet reads it as a formula. A
// byte that starts or continues no UTF-8 character becomes U+FFFD.
std::string csvCell(std::string_view text);

// `right` of `asked` as a percentage with one decimal, rounded half up
// ("66.7"); empty when `asked` is 0.
std::string percentage(long long right, long long asked);

}  // namespace program
