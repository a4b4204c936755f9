// An assignment: a teacher's small text file of "key = value" lines that
// names the exercises a student gets, each generated from a seed of the
// assignment, the student and the attempt.
//
//   name = hw3            required: the assignment's identity
//   items = 12:2 11:1 7   required: menu items in order ("1-6" for the stack
//                         commands), each with its level :1 to :3 (1)
//   runs = 2              runs of each item (3 for 7, 8, 10, 12; 1 others)
//   questions = 10        the most a run asks (30)
//   mode = quiz           quiz, or exam
//   attempts = 3          (unlimited in a quiz, 1 in an exam)
//   language = en         zh (as the menu starts) or en
//   whole = no            leave out the questions about whole runs
//
// Blank lines and lines starting with # are passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/platform/encoding.h"
#include "console/platform/language.h"
#include "teaching/demonstration.h"

namespace program {

struct AssignmentItem {
    const teaching::Demonstration* demonstration;
    int level;
    // The runs it makes: the file's, or the item's own.
    int runs;
};

struct Assignment {
    enum class Mode { kQuiz, kExam };
    std::string name;
    std::vector<AssignmentItem> items;
    int questions = 30;
    Mode mode = Mode::kQuiz;
    // The attempts a student may make; none: as many as wanted.
    std::optional<int> attempts;
    std::optional<console::Language> language;
    bool whole = true;
};

// The most a run asks, and the most runs of an item.
constexpr int kMostQuestions = 30;
constexpr int kMostRuns = 20;

// Reads the lines of the file `file` (UTF-8, without their line ends) into
// `assignment`; on a fault, false and `error` the one line that says it
// ("sqstack: hw3.txt:4: unknown key 'colour'").
bool parseAssignment(const std::string& file, const std::vector<std::string>& lines,
                     Assignment& assignment, std::string& error);

// Reads the file at `path` as an answer file is read (a byte-order mark,
// UTF-16, UTF-8, or else `local`, the locale's or code page's encoding) and
// parses it; on a fault, false and `error`'s one line.
bool readAssignment(const std::string& path, console::Encoding local, Assignment& assignment,
                    std::string& error);

}  // namespace program
