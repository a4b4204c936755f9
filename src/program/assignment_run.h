// An assignment's session (sqstack --assignment=FILE): for each of its items
// in order, each exercise generated from its seed is typed into the
// demonstration as a student would type it, and the quiz asks about every
// run; the attempt's score at its end, then the offer of another attempt,
// with new exercises.
#pragma once

#include <optional>
#include <string>

#include "console/platform/language.h"
#include "program/assignment.h"

namespace program {

struct AssignmentStart {
    // The student's id as given (blanks at its ends trimmed); empty: asked.
    std::string student;
    int attempt = 1;
    // The menu's language, over the file's.
    std::optional<console::Language> language;
};

// The whole session on the installed console and views: returns the exit
// status (0, or 130 after Ctrl-C at the menu). Throws console::EndOfInput
// when the input ends.
int runAssignment(const Assignment& assignment, const AssignmentStart& start);

}  // namespace program
