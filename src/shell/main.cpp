// sqstack: reads the command line, then runs the program on the process's
// standard streams, with colours, encoding and flushing chosen for them.
#include <iostream>

#include "shell/command_line.h"
#include "shell/console.h"
#include "shell/session.h"
#include "shell/trace.h"

int main(int argc, char** argv) {
    const shell::CommandLine line = shell::parseCommandLine(argc, argv);
    switch (line.action) {
        case shell::CommandLine::Action::kHelp:
            shell::writeHelp(std::cout);
            return std::cout.flush() ? 0 : 1;
        case shell::CommandLine::Action::kVersion:
            shell::writeVersion(std::cout);
            return std::cout.flush() ? 0 : 1;
        case shell::CommandLine::Action::kError:
            std::cerr << line.error << '\n';
            return 2;
        case shell::CommandLine::Action::kRun:
            break;
    }
    std::ios::sync_with_stdio(false);
    shell::setTraceMode(line.trace);
    return shell::runSession(std::cin, std::cout, shell::optionsFromEnvironment());
}
