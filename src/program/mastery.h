// What a student holds of each rule (an explanation id of the quiz), from
// the answers of their record in order. The rules of mastery are one table:
// a rule is mastered when the last 3 answers about it were right, in at
// least 2 different runs; it is due for review 3 days (UTC calendar days)
// after the answer that mastered it, or after its last review (a right
// answer on or after the day it was due); a wrong answer makes it not
// mastered again.
#pragma once

#include <cstddef>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace program {

struct MasteryRules {
    int lastRight;   // the answers that must all have been right
    int fewestRuns;  // the different runs they came in
    int reviewDays;  // the days to the next review
};
inline constexpr MasteryRules kMasteryRules{3, 2, 3};

// One answer of a record, about a rule.
struct RuleAnswer {
    std::string rule;
    bool right = false;
    // Its UTC day (days since 1970-01-01); kUnknownDay when the record did
    // not say when it came (before answers were dated).
    long long day = 0;
    // The run it came in, counted through the record (a later session's
    // runs count on).
    long long run = 0;
};
inline constexpr long long kUnknownDay = -1;

struct RuleState {
    int answers = 0;
    int wrong = 0;
    bool mastered = false;
    // When mastered: the UTC day from which it is due for review.
    long long dueDay = 0;
    // The place among the record's answers of its last wrong one; -1: none.
    long long lastWrong = -1;
    // The last answers about it (right, run), at most kMasteryRules.lastRight.
    std::vector<std::pair<bool, long long>> last;

    bool due(long long today) const { return mastered && today >= dueDay; }
};

// The state of each rule the answers are about.
std::map<std::string, RuleState> masteryOf(const std::vector<RuleAnswer>& answers);

// A rule's state in short (a learning system keeps a few characters of a
// student's history, not the history): the fewest answers that make the
// same state again under the rules, oldest first, as letters, `r` right and
// `w` wrong, with a `.` between runs ("w.rr"); of a mastered rule also the
// day those answers came, so that it is due when it was.
struct ShortRule {
    std::string rule;
    std::string answers;
    long long day = kUnknownDay;
};

// The states in short, in the order their answers must come for the
// states (and where practice goes next) to be the same: the rules answered
// wrong most recently last.
std::vector<ShortRule> shortHistory(const std::map<std::string, RuleState>& states);

// Whether `answers` are letters of a short history ("rr.r"), at most one
// more than the last answers mastery looks at.
bool isShortAnswers(const std::string& answers);
// The most rules a summary of a record may hold (the program knows a few
// dozen): a line of a record makes no more answers than this allows.
inline constexpr std::size_t kMostShortRules = 1000;

// The answers of `rules` (a short history) in order, appended to `out`, in
// runs counted from `run` + 1; returns the last run they took (`run` when
// none).
long long shortAnswers(const std::vector<ShortRule>& rules, long long run,
                       std::vector<RuleAnswer>& out);

// The UTC day of `when`, and of a time as the records write it
// ("2027-01-03T01:13:27Z"; kUnknownDay for anything else).
long long utcDay(std::time_t when);
long long utcDay(const std::string& iso);
// The day as a date: "2027-01-06".
std::string dayText(long long day);

}  // namespace program
