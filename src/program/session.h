// A whole run of the program: the menu loop until the user exits, the input
// ends or Ctrl-C ends it at the menu. main runs it on the standard streams;
// tests and the fuzzer run it in-process on strings.
#pragma once

#include <iosfwd>

#include "console/console.h"
#include "console/output.h"
#include "program/assignment.h"
#include "program/assignment_run.h"
#include "program/mastery.h"

namespace program {

// Returns the exit status: 0, or 130 after Ctrl-C at the menu. The end of the
// input ends the run in order. A failed write throws OutputError.
int runSession(console::ConsoleSession& console);
// The same, taking an assignment (see assignment_run.h).
int runSession(console::ConsoleSession& console, const Assignment& assignment,
               const AssignmentStart& start);
// The same, practising (see practice.h).
int runPracticeSession(console::ConsoleSession& console, std::vector<RuleAnswer> history,
                       std::optional<console::Language> language);
int runSession(std::istream& source, std::ostream& sink, console::OutputOptions options = {});

}  // namespace program
