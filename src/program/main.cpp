// sqstack: reads the command line, then runs the program on the process's
// standard streams, with colours, encoding and flushing chosen for them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>

#include "console/event_file.h"
#include "console/platform/platform.h"
#include "console/trace.h"
#include "program/command_line.h"
#include "program/session.h"

namespace {

// The text trace the command line asks for, where it can be had: waiting
// after each step needs someone to answer, at a terminal or on the page.
console::TextTrace textTrace(const program::CommandLine& line,
                             const console::platform::StandardStreams& streams) {
    if (!line.trace) return console::TextTrace::kOff;
    if (!line.step) return console::TextTrace::kShown;
    if (streams.stepKeys != nullptr || streams.inputIsTerminal) return console::TextTrace::kStepped;
    std::fprintf(stderr, "sqstack: --step waits only on a terminal; the trace runs on\n");
    return console::TextTrace::kShown;
}

}  // namespace

int main(int argc, char** argv) {
    const program::CommandLine line = program::parseCommandLine(argc, argv);
    switch (line.action) {
        case program::CommandLine::Action::kHelp:
            program::writeHelp(std::cout);
            return std::cout.flush() ? 0 : 1;
        case program::CommandLine::Action::kVersion:
            program::writeVersion(std::cout);
            return std::cout.flush() ? 0 : 1;
        case program::CommandLine::Action::kError:
            std::cerr << line.error << '\n';
            return 2;
        case program::CommandLine::Action::kRun:
            break;
    }
    std::unique_ptr<console::EventFile> eventFile;
    if (!line.traceJson.empty()) {
        std::string error;
        eventFile = console::EventFile::open(line.traceJson, error);
        if (eventFile == nullptr) {
            std::fprintf(stderr, "sqstack: cannot open '%s' for the trace: %s\n",
                         line.traceJson.c_str(), error.c_str());
            return 2;
        }
    }
    console::platform::StandardStreams streams = console::platform::openStandardStreams();
    console::setTextTrace(textTrace(line, streams), streams.stepKeys.get());
    console::setQuiz(line.quiz);
    console::setEventFile(eventFile.get());
    if (line.trace && streams.pageEvents != nullptr) {
        console::setEventPage(streams.pageEvents.get());
        console::setStepMarks(true);
    }
    try {
        console::ConsoleSession console(std::move(streams.input), std::move(streams.output),
                                        streams.options);
        const int status = program::runSession(console);
        console::flushEvents();
        return status;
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
