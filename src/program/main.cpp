// sqstack: reads the command line, then runs the program on the process's
// standard streams, with colours, encoding and flushing chosen for them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "console/platform/platform.h"
#include "console/trace.h"
#include "program/command_line.h"
#include "program/session.h"

int main(int argc, char** argv) {
    const console::CommandLine line = console::parseCommandLine(argc, argv);
    switch (line.action) {
        case console::CommandLine::Action::kHelp:
            console::writeHelp(std::cout);
            return std::cout.flush() ? 0 : 1;
        case console::CommandLine::Action::kVersion:
            console::writeVersion(std::cout);
            return std::cout.flush() ? 0 : 1;
        case console::CommandLine::Action::kError:
            std::cerr << line.error << '\n';
            return 2;
        case console::CommandLine::Action::kRun:
            break;
    }
    console::setTraceMode(line.trace);
    console::platform::StandardStreams streams = console::platform::openStandardStreams();
    try {
        console::ConsoleSession console(std::move(streams.input), std::move(streams.output),
                                        streams.options);
        return console::runSession(console);
    } catch (const console::OutputError& error) {
        // Nobody reads a closed pipe or a vanished terminal; a full disk is
        // worth a word.
        if (error.error() != EPIPE && error.error() != EIO)
            std::fprintf(stderr, "sqstack: cannot write the output: %s\n",
                         error.error() != 0 ? std::strerror(error.error()) : "write error");
        return 1;
    } catch (const std::exception& error) {
        console::platform::emergencyHandBack();
        std::fprintf(stderr, "sqstack: fatal error: %s\n", error.what());
        return 1;
    }
}
