/*
 * Keeps a ConsoleSession alive around the menu loop, and turns EndOfInput into a finishing step
 * and status 0.
 */
#include "shell/session.h"

#include "shell/console.h"
#include "shell/menu.h"

namespace shell {

int runSession(std::istream& source, std::ostream& sink, OutputOptions options) {
    ConsoleSession console(source, sink, options);
    try {
        return runSqstack();
    } catch (const EndOfInput&) {
        finishAtEndOfInput();
    }
    return 0;
}

}  // namespace shell
