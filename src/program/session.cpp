#include "program/session.h"

#include "program/menu.h"

namespace console {

int runSession(ConsoleSession& /*console*/) {
    try {
        return runSqstack();
    } catch (const EndOfInput&) {
        finishAtEndOfInput();
    }
    return 0;
}

int runSession(std::istream& source, std::ostream& sink, OutputOptions options) {
    ConsoleSession console(source, sink, options);
    return runSession(console);
}

}  // namespace console
