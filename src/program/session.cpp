/*
 * Runs the menu, an assignment or practice to its end and returns its exit status. EndOfInput,
 * thrown from however deep, is caught here and becomes an orderly finish with status 0; other
 * exceptions pass on to the caller.
 */
#include "program/session.h"

#include "program/menu.h"
#include "program/practice.h"

namespace program {

int runSession(console::ConsoleSession& /*console*/) {
    try {
        return runSqstack();
    } catch (const console::EndOfInput&) {
        console::finishAtEndOfInput();
    }
    return 0;
}

int runSession(console::ConsoleSession& /*console*/, const Assignment& assignment,
               const AssignmentStart& start) {
    try {
        return runAssignment(assignment, start);
    } catch (const console::EndOfInput&) {
        console::finishAtEndOfInput();
    }
    return 0;
}

int runPracticeSession(console::ConsoleSession& /*console*/, std::vector<RuleAnswer> history,
                       std::optional<console::Language> language) {
    try {
        return runPractice(std::move(history), language);
    } catch (const console::EndOfInput&) {
        console::finishAtEndOfInput();
    }
    return 0;
}

int runSession(std::istream& source, std::ostream& sink, console::OutputOptions options) {
    // A local, so it lasts through the call below and is destroyed when the run returns or throws.
    console::ConsoleSession console(source, sink, options);
    return runSession(console);
}

}  // namespace program
