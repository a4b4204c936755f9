#include "program/report_table.h"

#include <algorithm>
#include <utility>

#include "console/characters.h"
#include "program/demonstrations.h"

namespace program {

const std::vector<const char*>& questionKindNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const teaching::QuestionKind* kind : questionKinds()) all.push_back(kind->name);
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

std::vector<std::string> scoreRow(const std::string& name, const Tally& tally) {
    std::vector<std::string> row = {name, std::to_string(tally.runs), std::to_string(tally.asked),
                                    std::to_string(tally.right),
                                    percentage(tally.right, tally.asked)};
    for (std::size_t k = 0; k < tally.kindAsked.size(); ++k) {
        row.push_back(std::to_string(tally.kindRight[k]));
        row.push_back(std::to_string(tally.kindAsked[k]));
    }
    row.push_back(std::to_string(tally.interrupted));
    return row;
}

}  // namespace

void Tally::countAnswer(const std::string& kind, const std::string& explanation,
                        const std::string& answer, bool isRight) {
    ++asked;
    if (isRight) ++right;
    for (std::size_t k = 0; k < kindAsked.size(); ++k) {
        if (kind != questionKindNames()[k]) continue;
        ++kindAsked[k];
        if (isRight) ++kindRight[k];
    }
    RuleCount& rule = rules[explanation];
    ++rule.answers;
    if (!isRight) {
        ++rule.wrong;
        ++rule.wrongAnswers[answer];
    }
}

void Tally::add(const Tally& other) {
    runs += other.runs;
    asked += other.asked;
    right += other.right;
    interrupted += other.interrupted;
    for (std::size_t k = 0; k < kindAsked.size(); ++k) {
        kindAsked[k] += other.kindAsked[k];
        kindRight[k] += other.kindRight[k];
    }
    for (const auto& [explanation, count] : other.rules) {
        RuleCount& rule = rules[explanation];
        rule.answers += count.answers;
        rule.wrong += count.wrong;
        for (const auto& [answer, n] : count.wrongAnswers) rule.wrongAnswers[answer] += n;
    }
}

std::string scoresTable(const std::vector<StudentFile>& files) {
    std::string table = kByteOrderMark;
    std::vector<std::string> heading = {"file", "runs", "asked", "right", "percent right"};
    for (const char* kind : questionKindNames()) {
        heading.push_back(std::string(kind) + " right");
        heading.push_back(std::string(kind) + " asked");
    }
    heading.push_back("interrupted");
    addRow(table, heading);
    Tally all;
    for (const StudentFile& file : files) {
        addRow(table, scoreRow(file.name, file.tally));
        all.add(file.tally);
    }
    addRow(table, scoreRow("(all files)", all));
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
            ++row.students;
            if (count.wrong > 0) ++row.studentsWrong;
        }
    }
    std::vector<Row> rows;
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

std::string csvCell(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (const int c : console::characters(std::string(text), console::Encoding::utf8))
        valid += console::isStrayByte(c) ? std::string("\xEF\xBF\xBD")
                                         : console::characterBytes(c, console::Encoding::utf8);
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

std::string percentage(long long right, long long asked) {
    if (asked <= 0) return "";
    // Tenths of a percent, rounded half up, in whole numbers.
    const long long tenths = (right * 2000 + asked) / (2 * asked);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace program
