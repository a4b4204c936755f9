// The grades of sqstack --report=moodle|canvas|blackboard: one row per
// student (the student's id of the assignment, as the runs name it), one
// column per assignment holding its score in per cent (the best attempt, as
// the plain report counts it), in the columns and with the identifier each
// learning system's grade import reads:
//   Moodle      Username, then the assignments (the teacher maps Username
//               to the username at import)
//   Canvas      Student, ID, SIS User ID, SIS Login ID, Section, then the
//               assignments, and a Points Possible row of 100 each; the id
//               in Student and SIS Login ID
//   Blackboard  "Username", then the assignments, every cell quoted
// UTF-8 without a byte-order mark, CR LF line ends, RFC 4180 cells.
#pragma once

#include <string>
#include <vector>

#include "program/report_table.h"

namespace program {

enum class Gradebook { kMoodle, kCanvas, kBlackboard };

// A file the grades leave out: its place in the files, and why.
struct LeftOut {
    std::size_t file;
    std::string why;
};

// The table of `files` for `gradebook`. A file with no assignment's runs
// (no student's id), or whose check does not say "yes", gives no grade: it
// is in `leftOut`.
std::string gradebookTable(Gradebook gradebook, const std::vector<StudentFile>& files,
                           std::vector<LeftOut>& leftOut);

}  // namespace program
