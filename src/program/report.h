// sqstack --report FILE...: reads students' event files (their --record or
// --trace-json files, or the page's downloads) and writes one CSV table to
// standard output: a row per file with its runs, questions and right
// answers, per kind of question too, and a row of all files together; or,
// with --report=mistakes, a row per rule with the answers and students that
// got it wrong (report_table.h); or, with --report=moodle, canvas or
// blackboard, the grades each learning system imports (report_gradebook.h).
// A file that cannot be read, or a line that
// is not an event, is named with its line on standard error; the other
// files are still counted, and a file with a bad line keeps what was read
// before it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/report_table.h"

namespace program {

enum class ReportKind { kScores, kMistakes, kMastery, kMoodle, kCanvas, kBlackboard };

// Writes the report of `files` (as the command line names them) and returns
// the program's status: 0; 1 when a file or a line could not be read, a
// file has no grade in a gradebook's table, or the table could not be
// written; 2 when this build has no report.
int runReport(ReportKind kind, const std::vector<std::string>& files);

// The answers of the record at `path`, in order, about their rules: the
// history that practice starts from (none when the file is not there yet).
// False, with the one line that says why in `error`, when the file cannot
// be read or holds a line that is no event, or this build reads no records.
bool readHistory(const std::string& path, std::vector<RuleAnswer>& answers, std::string& error);

// Counts one line of an event file into `tally`. Returns "" when the line
// is an event (or blank), else the few words that say what is wrong with it.
std::string countEventLine(std::string_view line, Tally& tally);

}  // namespace program
