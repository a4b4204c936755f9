// sqstack: reads the command line, then runs the program on the process's
// standard streams, with colours, encoding and flushing chosen for them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "shell/command_line.h"
#include "shell/platform.h"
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
    shell::setTraceMode(line.trace);
    shell::platform::StandardStreams streams = shell::platform::openStandardStreams();
    try {
        shell::ConsoleSession console(std::move(streams.input), std::move(streams.output),
                                      streams.options);
        return shell::runSession(console);
    } catch (const shell::OutputError& error) {
        // Nobody reads a closed pipe or a vanished terminal; a full disk is
        // worth a word.
        if (error.error() != EPIPE && error.error() != EIO)
            std::fprintf(stderr, "sqstack: cannot write the output: %s\n",
                         error.error() != 0 ? std::strerror(error.error()) : "write error");
        return 1;
    } catch (const std::exception& error) {
        shell::platform::emergencyHandBack();
        std::fprintf(stderr, "sqstack: fatal error: %s\n", error.what());
        return 1;
    }
}
