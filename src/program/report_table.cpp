/*
 * Counts what each file holds and writes the counts as three CSV tables: scores, mistakes and
 * mastery. A Tally is fed in the order of the file: a summary first, then countRun, then that
 * run's answers and its interruption, because the later calls are credited to the attempt and
 * exercise that countRun left current. The scores table takes the best attempt through shown(),
 * while the mistakes and mastery tables use the answers of every attempt. Cells pass through
 * csvCell as they are joined into rows.
 */
#include "program/report_table.h"

#include <algorithm>
#include <set>
#include <utility>

#include "console/characters.h"
#include "program/demonstrations.h"
#include "program/mastery.h"
#include "program/practice_plan.h"

namespace program {

// Built once, at the first call, and the same list afterwards; a kind's place here is its index in
// kindAsked and kindRight, so both the columns and the counters follow this order.
const std::vector<const char*>& questionKindNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const teaching::QuestionKind* kind : questionKinds()) all.push_back(kind->name);
        return all;
    }();
    return names;
}

const std::vector<const char*>& wholeKindNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const teaching::QuestionKind* kind : wholeQuestionKinds()) all.push_back(kind->name);
        return all;
    }();
    return names;
}

namespace {

// The lines of a table end in CR LF; the table starts with the byte-order
// mark.
constexpr char kLineEnd[] = "\r\n";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// What the table says of the reply that asked to be shown the answer.
constexpr char kNoAnswer[] = "(no answer)";
// The wrong answers a row of the mistakes names.
constexpr std::size_t kMostCommon = 3;

void addRow(std::string& table, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) table += ',';
        table += csvCell(cells[i]);
    }
    table += kLineEnd;
}

// The cells up to and including "interrupted", in the order of the heading in scoresTable; a
// change to one needs the same change in the other. Each kind puts right before asked.
std::vector<std::string> scoreRow(const std::string& name, const Counts& counts) {
    std::vector<std::string> row = {name, std::to_string(counts.runs), std::to_string(counts.asked),
                                    std::to_string(counts.right),
                                    percentage(counts.right, counts.asked)};
    for (std::size_t k = 0; k < counts.kindAsked.size(); ++k) {
        row.push_back(std::to_string(counts.kindRight[k]));
        row.push_back(std::to_string(counts.kindAsked[k]));
    }
    row.push_back(std::to_string(counts.interrupted));
    return row;
}

// The cells that come after the assignment's: the kinds of question about
// whole runs, then the signs.
void addLaterCells(std::vector<std::string>& row, const Counts& counts) {
    for (std::size_t k = 0; k < counts.wholeAsked.size(); ++k) {
        row.push_back(std::to_string(counts.wholeRight[k]));
        row.push_back(std::to_string(counts.wholeAsked[k]));
    }
    row.push_back(std::to_string(counts.shownAnswers));
    row.push_back(std::to_string(counts.fastAnswers));
}

}  // namespace

void Counts::countAnswer(const std::string& kind, bool isRight) {
    ++asked;
    if (isRight) ++right;
    for (std::size_t k = 0; k < kindAsked.size(); ++k) {
        if (kind != questionKindNames()[k]) continue;
        ++kindAsked[k];
        if (isRight) ++kindRight[k];
    }
    for (std::size_t k = 0; k < wholeAsked.size(); ++k) {
        if (kind != wholeKindNames()[k]) continue;
        ++wholeAsked[k];
        if (isRight) ++wholeRight[k];
    }
}

void Counts::countSigns(bool empty, long long ms) {
    if (empty) ++shownAnswers;
    // 0 to 999 ms count as fast; exactly 1000 does not, and a negative time is unknown rather than
    // quick.
    if (ms >= 0 && ms < 1000) ++fastAnswers;
}

void Counts::add(const Counts& other) {
    runs += other.runs;
    asked += other.asked;
    right += other.right;
    interrupted += other.interrupted;
    for (std::size_t k = 0; k < kindAsked.size(); ++k) {
        kindAsked[k] += other.kindAsked[k];
        kindRight[k] += other.kindRight[k];
    }
    for (std::size_t k = 0; k < wholeAsked.size(); ++k) {
        wholeAsked[k] += other.wholeAsked[k];
        wholeRight[k] += other.wholeRight[k];
    }
    shownAnswers += other.shownAnswers;
    fastAnswers += other.fastAnswers;
}

void Tally::countRun(const ExerciseRecord* exercise) {
    ++runs;
    // Cleared before the null test, so that the answers of a run without an assignment are not
    // credited to the previous run's attempt and exercise.
    attempt_ = 0;
    exerciseAt_ = -1;
    if (exercise == nullptr) return;
    attempt_ = exercise->attempt;
    ++attempts[attempt_].runs;
    // The runs of one exercise (the stack commands, the two queen searches)
    // follow each other.
    if (!exercises.empty()) {
        // Only the last record is compared: an exercise that comes back after another one starts a
        // new record. Fields such as `item` and `level` take no part, and the record keeps those
        // of its first run.
        const ExerciseRecord& last = exercises.back();
        if (last.assignment == exercise->assignment && last.student == exercise->student &&
            last.attempt == exercise->attempt && last.place == exercise->place &&
            last.exercise == exercise->exercise && last.seed == exercise->seed) {
            exerciseAt_ = static_cast<int>(exercises.size()) - 1;
            return;
        }
    }
    exercises.push_back(*exercise);
    exerciseAt_ = static_cast<int>(exercises.size()) - 1;
}

void Tally::countInterrupted() {
    ++interrupted;
    if (attempt_ > 0) ++attempts[attempt_].interrupted;
}

void Tally::countAnswer(const std::string& kind, const std::string& explanation,
                        const std::string& answer, bool isRight,
                        const ExerciseRecord::Answer* details, long long day) {
    Counts::countAnswer(kind, isRight);
    // The run number puts the runs of a summary first: after a summary that took 3 runs, the
    // answers of the first run counted carry 1 + 3 = 4.
    ruleAnswers.push_back({explanation, isRight, day, runs + summaryRuns_});
    const long long ms = details != nullptr ? details->ms : -1;
    Counts::countSigns(answer.empty(), ms);
    // The same answer is counted again under its attempt, which is what shown() chooses among.
    if (attempt_ > 0) {
        attempts[attempt_].countAnswer(kind, isRight);
        attempts[attempt_].countSigns(answer.empty(), ms);
    }
    if (exerciseAt_ >= 0 && details != nullptr)
        exercises[static_cast<std::size_t>(exerciseAt_)].answers.push_back(*details);
    RuleCount& rule = rules[explanation];
    ++rule.answers;
    if (!isRight) {
        ++rule.wrong;
        // An empty reply is kept under the key "", which mistakesTable writes as "(no answer)".
        ++rule.wrongAnswers[answer];
    }
}

void Tally::countSummary(const std::vector<ShortRule>& summary) {
    // shortAnswers adds to ruleAnswers, and its result less `first` is taken as the number of runs
    // used, so a second summary goes on after the first.
    const long long first = runs + summaryRuns_;
    summaryRuns_ += shortAnswers(summary, first, ruleAnswers) - first;
}

// Merges the counts and the rules; exercises, attempts and ruleAnswers stay those of this tally,
// so shown() still chooses among its own attempts.
void Tally::add(const Tally& other) {
    Counts::add(other);
    for (const auto& [explanation, count] : other.rules) {
        RuleCount& rule = rules[explanation];
        rule.answers += count.answers;
        rule.wrong += count.wrong;
        for (const auto& [answer, n] : count.wrongAnswers) rule.wrongAnswers[answer] += n;
    }
}

// Returns a reference into this tally, so it lasts no longer than the tally and its attempts. The
// attempts come in rising number and only a strictly better one replaces the choice: 7 of 8 beats
// 7 of 10, and of two equal ones the lower number stays.
const Counts& Tally::shown() const {
    if (attempts.empty()) return *this;
    const Counts* best = nullptr;
    for (const auto& entry : attempts) {
        const Counts& counts = entry.second;
        if (best == nullptr || counts.right > best->right ||
            (counts.right == best->right && counts.asked < best->asked))
            best = &counts;
    }
    return *best;
}

std::string scoresTable(const std::vector<StudentFile>& files) {
    std::string table = kByteOrderMark;
    std::vector<std::string> heading = {"file", "runs", "asked", "right", "percent right"};
    for (const char* kind : questionKindNames()) {
        heading.push_back(std::string(kind) + " right");
        heading.push_back(std::string(kind) + " asked");
    }
    heading.insert(heading.end(), {"interrupted", "student", "assignment", "attempts", "checked"});
    for (const char* kind : wholeKindNames()) {
        heading.push_back(std::string(kind) + " right");
        heading.push_back(std::string(kind) + " asked");
    }
    heading.insert(heading.end(), {"answers shown", "answers under a second"});
    addRow(table, heading);
    Counts all;
    for (const StudentFile& file : files) {
        const Counts& shown = file.tally.shown();
        std::vector<std::string> row = scoreRow(file.name, shown);
        const bool assigned = !file.tally.exercises.empty();
        // The first record names the student and the assignment for the whole row.
        row.push_back(assigned ? file.tally.exercises.front().student : "");
        row.push_back(assigned ? file.tally.exercises.front().assignment : "");
        row.push_back(assigned ? std::to_string(file.tally.attempts.size()) : "");
        row.push_back(file.checked);
        addLaterCells(row, shown);
        addRow(table, row);
        // Adds what the row shows, so the last row pools the best attempts: 1 of 2 and 9 of 10
        // give 10 of 12, 83.3, not the mean of the two percentages.
        all.add(shown);
    }
    std::vector<std::string> row = scoreRow("(all files)", all);
    // Blanks for student, assignment, attempts and checked, so that the later cells stay under
    // their headings.
    row.insert(row.end(), {"", "", "", ""});
    addLaterCells(row, all);
    addRow(table, row);
    return table;
}

std::string mistakesTable(const std::vector<StudentFile>& files) {
    struct Row {
        std::string explanation;
        RuleCount count;
        long long students = 0;
        long long studentsWrong = 0;
    };
    std::map<std::string, Row> byRule;
    for (const StudentFile& file : files) {
        for (const auto& [explanation, count] : file.tally.rules) {
            Row& row = byRule[explanation];
            row.explanation = explanation;
            row.count.answers += count.answers;
            row.count.wrong += count.wrong;
            for (const auto& [answer, n] : count.wrongAnswers) row.count.wrongAnswers[answer] += n;
            // The rules of a file are a map, so a file counts once per rule however many answers
            // it gave.
            ++row.students;
            if (count.wrong > 0) ++row.studentsWrong;
        }
    }
    std::vector<Row> rows;
    // Taken in the map's order, by explanation, which the stable sort below keeps for rows equal
    // in both counts.
    for (auto& entry : byRule) rows.push_back(std::move(entry.second));
    // The most wrong answers first; then the most students; then by name.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.count.wrong != b.count.wrong) return a.count.wrong > b.count.wrong;
        return a.studentsWrong > b.studentsWrong;
    });

    std::string table = kByteOrderMark;
    addRow(table, {"explanation", "answers", "wrong", "students", "students wrong",
                   "most common wrong answers"});
    for (const Row& row : rows) {
        std::vector<std::pair<std::string, long long>> wrong(row.count.wrongAnswers.begin(),
                                                             row.count.wrongAnswers.end());
        // The most often given first; answers given as often in their order.
        std::stable_sort(wrong.begin(), wrong.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::string common;
        for (std::size_t i = 0; i < wrong.size() && i < kMostCommon; ++i) {
            if (i > 0) common += "; ";
            common += wrong[i].first.empty() ? std::string(kNoAnswer) : wrong[i].first;
            common += " (" + std::to_string(wrong[i].second) + ")";
        }
        addRow(table,
               {row.explanation, std::to_string(row.count.answers), std::to_string(row.count.wrong),
                std::to_string(row.students), std::to_string(row.studentsWrong), common});
    }
    return table;
}

std::string masteryTable(const std::vector<StudentFile>& files) {
    std::vector<std::string> rules;
    // The known rules come first and have a column even when no file was asked about them; the set
    // then adds the others, sorted and without repeats.
    for (const KnownRule& known : knownRules()) rules.push_back(known.rule->id);
    std::set<std::string> others;
    std::vector<std::map<std::string, RuleState>> states;
    for (const StudentFile& file : files) {
        // states[f] belongs to files[f]; the rows below rely on the two lists keeping the same
        // order.
        states.push_back(masteryOf(file.tally.ruleAnswers));
        for (const auto& entry : states.back())
            if (knownRule(entry.first) == nullptr) others.insert(entry.first);
    }
    rules.insert(rules.end(), others.begin(), others.end());

    std::string table = kByteOrderMark;
    std::vector<std::string> heading = {"file", "student"};
    heading.insert(heading.end(), rules.begin(), rules.end());
    addRow(table, heading);
    std::vector<long long> holding(rules.size(), 0);
    for (std::size_t f = 0; f < files.size(); ++f) {
        const StudentFile& file = files[f];
        std::vector<std::string> row = {
            file.name, file.tally.exercises.empty() ? "" : file.tally.exercises.front().student};
        for (std::size_t r = 0; r < rules.size(); ++r) {
            const auto found = states[f].find(rules[r]);
            if (found == states[f].end()) {
                row.push_back("never asked");
            } else if (found->second.mastered) {
                row.push_back("mastered");
                ++holding[r];
            } else {
                row.push_back("not yet");
            }
        }
        addRow(table, row);
    }
    std::vector<std::string> row = {"(students holding each rule)", ""};
    for (const long long n : holding) row.push_back(std::to_string(n));
    addRow(table, row);
    return table;
}

std::string csvCell(std::string_view text) {
    // Invalid bytes are replaced first, so that the tests and the quoting below work on the text
    // as it will be written.
    std::string valid;
    valid.reserve(text.size());
    for (const int c : console::characters(std::string(text), console::Encoding::utf8))
        valid += console::isStrayByte(c) ? std::string("\xEF\xBF\xBD")
                                         : console::characterBytes(c, console::Encoding::utf8);
    // The first character decides, even in ordinary text: a reply of -1 becomes '-1 inside quotes,
    // and a leading tab, which is not among the characters that call for quotes below, is quoted
    // for this reason too.
    const bool formula =
        !valid.empty() && (valid[0] == '=' || valid[0] == '+' || valid[0] == '-' ||
                           valid[0] == '@' || valid[0] == '\t' || valid[0] == '\r');
    if (formula) valid.insert(0, 1, '\'');
    if (!formula && valid.find_first_of(",\"\r\n") == std::string::npos) return valid;
    std::string cell = "\"";
    for (const char c : valid) {
        if (c == '"') cell += '"';
        cell += c;
    }
    cell += '"';
    return cell;
}

// Nothing asked returns early, which also keeps the division from a zero divisor. Adding `asked`
// before dividing by twice `asked` adds half a tenth, and the division drops the rest: 2 of 3
// gives 4003 / 6 = 667, so 66.7; 1 of 16, exactly 6.25, gives 2016 / 32 = 63, so 6.3.
std::string percentage(long long right, long long asked) {
    if (asked <= 0) return "";
    // Tenths of a percent, rounded half up, in whole numbers.
    const long long tenths = (right * 2000 + asked) / (2 * asked);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace program
