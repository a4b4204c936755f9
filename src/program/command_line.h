// The program's command line: no arguments runs the menu; --help (and, on
// Windows, /?) and --version answer and exit; --trace shows the stacks at work.
#pragma once

#include <iosfwd>
#include <string>

namespace console {

struct CommandLine {
    enum class Action { kRun, kHelp, kVersion, kError };
    Action action = Action::kRun;
    bool trace = false;
    // With kError: the one line for standard error (no line end).
    std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text of --help, for the platform the program runs on, and the
// line of --version, each ending in a line end.
void writeHelp(std::ostream& out);
void writeVersion(std::ostream& out);

}  // namespace console
