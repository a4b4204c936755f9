/*
 * Turns the tallied files into one grade table: files that hold no assignment's runs or do not
 * pass their check go to `leftOut`, the others' answers are counted per attempt, and the better
 * attempt is kept per student and assignment. The rows are written only after the last file is
 * read, since the columns are the assignments of them all. The maps keep students and assignments
 * sorted, whatever the order of the files.
 */
#include "program/report_gradebook.h"

#include <map>
#include <utility>

namespace program {

namespace {

constexpr char kLineEnd[] = "\r\n";

// One attempt's count: its answers and those right.
struct AttemptCount {
    long long asked = 0;
    long long right = 0;
};

// The better of two attempts, as the plain report chooses: the most right,
// then the fewest asked.
bool better(const AttemptCount& a, const AttemptCount& b) {
    return a.right > b.right || (a.right == b.right && a.asked < b.asked);
}

// A cell as Blackboard's comma-separated files have every value: quoted.
std::string quoted(const std::string& text) {
    // csvCell quotes only the cells that need it, and a text holding a quote is among them, so a
    // leading quote means the cell is quoted already; an empty cell becomes a pair of quotes.
    const std::string cell = csvCell(text);
    return !cell.empty() && cell.front() == '"' ? cell : "\"" + cell + "\"";
}

void addRow(std::string& table, const std::vector<std::string>& cells, bool quote) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) table += ',';
        table += quote ? quoted(cells[i]) : csvCell(cells[i]);
    }
    table += kLineEnd;
}

}  // namespace

std::string gradebookTable(Gradebook gradebook, const std::vector<StudentFile>& files,
                           std::vector<LeftOut>& leftOut) {
    // Each student's best attempt at each assignment: the attempts of each
    // file counted apart (two files may hold the same attempt's number).
    std::map<std::string, std::map<std::string, AttemptCount>> best;
    std::map<std::string, bool> assignments;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const StudentFile& file = files[f];
        // Tested before `checked`, which is empty for such a file, so that the reason given is the
        // right one.
        if (file.tally.exercises.empty()) {
            leftOut.push_back({f, "no student's id (it holds no assignment's runs)"});
            continue;
        }
        if (file.checked != "yes") {
            leftOut.push_back({f, "checked: " + file.checked +
                                      " (its exercises are not those of its seeds)"});
            continue;
        }
        std::map<std::pair<std::string, std::string>, std::map<int, AttemptCount>> attempts;
        for (const ExerciseRecord& exercise : file.tally.exercises) {
            // The exercises of one attempt add up in one count; an exercise without answers still
            // makes its entry, and so its assignment's column.
            AttemptCount& count = attempts[{exercise.student, exercise.assignment}][exercise.attempt];
            for (const ExerciseRecord::Answer& answer : exercise.answers) {
                ++count.asked;
                if (answer.right) ++count.right;
            }
        }
        for (const auto& [names, counts] : attempts) {
            assignments[names.second] = true;
            auto& cell = best[names.first];
            for (const auto& entry : counts) {
                const auto found = cell.find(names.second);
                // 8 right of 10 replaces 8 right of 12. A second file with the same student and
                // assignment competes here too, rather than adding to the first.
                if (found == cell.end() || better(entry.second, found->second))
                    cell[names.second] = entry.second;
            }
        }
    }
    std::vector<std::string> heading;
    switch (gradebook) {
        case Gradebook::kMoodle:
            heading = {"Username"};
            break;
        case Gradebook::kCanvas:
            heading = {"Student", "ID", "SIS User ID", "SIS Login ID", "Section"};
            break;
        case Gradebook::kBlackboard:
            heading = {"Username"};
            break;
    }
    // The assignments' cells start here, after 1 column for Moodle and Blackboard and 5 for
    // Canvas; the points row and each student's row need as many leading cells.
    const std::size_t leading = heading.size();
    for (const auto& entry : assignments) heading.push_back(entry.first);
    const bool quote = gradebook == Gradebook::kBlackboard;
    std::string table;
    addRow(table, heading, quote);
    if (gradebook == Gradebook::kCanvas) {
        // Each assignment's maximum: its score is in per cent.
        std::vector<std::string> points = {"Points Possible", "", "", "", ""};
        for (std::size_t i = leading; i < heading.size(); ++i) points.push_back("100");
        addRow(table, points, quote);
    }
    for (const auto& [student, scores] : best) {
        std::vector<std::string> row;
        if (gradebook == Gradebook::kCanvas)
            row = {student, "", "", student, ""};
        else
            row = {student};
        for (std::size_t i = leading; i < heading.size(); ++i) {
            // A student without this assignment gets an empty cell, not a zero; 2 right of 3 gives
            // 66.7.
            const auto found = scores.find(heading[i]);
            row.push_back(found == scores.end()
                              ? std::string()
                              : percentage(found->second.right, found->second.asked));
        }
        addRow(table, row, quote);
    }
    return table;
}

}  // namespace program
