// sqstack: reads the command line, then runs the program on the process's
// standard streams, with colours, encoding and flushing chosen for them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/platform/platform.h"
#include "program/assignment.h"
#include "program/assignment_run.h"
#include "program/command_line.h"
#include "program/practice.h"
#include "program/report.h"
#include "program/mastery.h"
#include "program/session.h"
#include "program/teaching_views.h"
#include "teaching/event_file.h"
#include "teaching/view.h"

// Each step that can refuse a run comes before the session is built: command line, assignment,
// history, trace file, record file, in that order, and each refusal ends with status 2. Past them
// the status is the session's own, or 1 when a handler below ends the run.
int main(int argc, char** argv) {
    // On Windows the arguments as UTF-16 made UTF-8, whatever the code page.
    const std::vector<std::string> arguments = console::platform::commandLineArguments(argc, argv);
    // These point into the strings of `arguments`, which is const and lives to the end of main, so
    // the pointers stay good through the parse.
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    const program::CommandLine line =
        program::parseCommandLine(static_cast<int>(pointers.size()), pointers.data());
    switch (line.action) {
        case program::CommandLine::Action::kHelp:
            program::writeHelp(std::cout);
            // The flush forces out what is still buffered, so a failed write shows in the exit
            // status as 1.
            return std::cout.flush() ? 0 : 1;
        case program::CommandLine::Action::kVersion:
            program::writeVersion(std::cout);
            return std::cout.flush() ? 0 : 1;
        case program::CommandLine::Action::kError:
            // The argument it names may hold any character: said in Unicode
            // on a Windows console.
            console::platform::writeErrorLine(line.error);
            return 2;
        case program::CommandLine::Action::kReport:
            return program::runReport(line.report, line.reportFiles);
        case program::CommandLine::Action::kRun:
            break;
    }
    // Reached by kRun alone, since the other actions have returned. The streams come before the
    // assignment because readAssignment is given `inputOptions.local`.
    console::platform::StandardStreams streams = console::platform::openStandardStreams();
    // An assignment is read whole first: a fault in it runs nothing.
    program::Assignment assignment;
    if (!line.assignment.empty()) {
        std::string error;
        if (!program::readAssignment(line.assignment, streams.inputOptions.local, assignment,
                                     error)) {
            console::platform::writeErrorLine(error);
            return 2;
        }
    }
    // Practice starts from the student's history, read whole first.
    std::vector<program::RuleAnswer> history;
    // Comes before openRecord below, which opens the same path for this session, so the history is
    // read before the session can add to the file.
    if (line.practice) {
        std::string error;
        if (!program::readHistory(line.record, history, error)) {
            console::platform::writeErrorLine(error);
            return 2;
        }
    }
    // Owned outside the try, like the record file below, so that both outlive the console and are
    // still there when a handler runs.
    std::unique_ptr<teaching::EventFile> eventFile;
    if (!line.traceJson.empty()) {
        std::string error;
        eventFile = teaching::EventFile::open(line.traceJson, error);
        if (eventFile == nullptr) {
            console::platform::writeErrorLine("sqstack: cannot open '" + line.traceJson +
                                              "' for the trace: " + error);
            return 2;
        }
    }
    std::unique_ptr<teaching::EventFile> recordFile;
    if (!line.record.empty()) {
        std::string error;
        bool notARecord = false;
        recordFile = teaching::EventFile::openRecord(line.record, error, notARecord);
        if (recordFile == nullptr) {
            console::platform::writeErrorLine(
                notARecord ? "sqstack: '" + line.record + "' is no record (" + error +
                                 "): it is left as it was"
                           : "sqstack: cannot open '" + line.record + "' for the record: " + error);
            return 2;
        }
    }
    // The views get plain pointers to the two files; null means that no path was given, as a
    // failed open has already returned.
    program::installTeachingViews(line, {streams.inputOptions.terminal, streams.page},
                                  eventFile.get(), recordFile.get());
    try {
        // Built inside the try, so that what its constructor throws can be caught, and unwinding
        // destroys it before a handler writes to stderr.
        console::ConsoleSession console(std::move(streams.input), std::move(streams.output),
                                        streams.options, streams.inputOptions);
        program::AssignmentStart start;
        start.student = line.student;
        start.attempt = line.attempt;
        // Without a language the default of `start` stands; "en" picks English and any other text
        // Chinese.
        if (!line.language.empty())
            start.language =
                line.language == "en" ? console::Language::kEnglish : console::Language::kChinese;
        int status = 0;
        // Practice is tested first and so wins over an assignment when both are given; `history`
        // is moved from and must not be read afterwards.
        if (line.practice)
            status = program::runPracticeSession(console, std::move(history), start.language);
        else if (!line.assignment.empty())
            status = program::runSession(console, assignment, start);
        else
            status = program::runSession(console);
        teaching::flushViews();
        return status;
    } catch (const console::OutputError& error) {
        // Nobody reads a closed pipe or a vanished terminal; a full disk is
        // worth a word.
        if (error.error() != EPIPE && error.error() != EIO)
            std::fprintf(stderr, "sqstack: cannot write the output: %s\n",
                         error.error() != 0 ? std::strerror(error.error()) : "write error");
        return 1;
    } catch (const std::exception& error) {
        // Unwinding has destroyed the session by now, so this goes through the platform layer,
        // ahead of the message.
        console::platform::emergencyHandBack();
        std::fprintf(stderr, "sqstack: fatal error: %s\n", error.what());
        return 1;
    }
}
