// The program's command line: no arguments runs the menu; --help and -h (and,
// on Windows, /?) and --version answer and exit; --trace shows the stacks at
// work, --step one step at a time, --quiz asks the steps before showing them,
// --code shows with them the lines of code they ran,
// --trace-json=FILE writes their events to a file, --record=FILE the runs,
// questions and answers. --report FILE... (or --report=mistakes FILE...)
// reads such files and writes a table instead of running the menu.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "program/report.h"

namespace program {

struct CommandLine {
    enum class Action { kRun, kHelp, kVersion, kReport, kError };
    Action action = Action::kRun;
    bool trace = false;     // --trace, or implied by --step
    bool step = false;      // --step
    bool quiz = false;      // --quiz
    bool wholeRuns = false;  // --quiz=whole: also the questions about whole runs
    bool code = false;      // --code (with --trace, --step or --quiz)
    std::string traceJson;  // --trace-json=FILE: the file, or empty
    std::string record;     // --record=FILE: the file, or empty
    // --assignment=FILE (with --student=ID, --attempt=N): the file, or empty.
    std::string assignment;
    std::string student;
    int attempt = 1;
    bool practice = false;  // --practice (with --record=FILE)
    // --language=zh|en: the menu's language to start with ("" the menu's own).
    std::string language;
    // kReport: which table, of which files.
    ReportKind report = ReportKind::kScores;
    std::vector<std::string> reportFiles;
    // With kError: the one line for standard error (no line end).
    std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text of --help, for the platform the program runs on, and the
// line of --version, each ending in a line end.
void writeHelp(std::ostream& out);
void writeVersion(std::ostream& out);

}  // namespace program
