// The platform's terminal work behind one small interface: deciding colours,
// encoding and terminal mode at start-up, the process's standard input and
// output, Ctrl-C and the other ways a program is stopped, the progress line,
// standard error, and what the help says of the platform's keys. The build
// picks one file that implements it: posix.cpp (Linux and other Unix
// systems), win32.cpp, web.cpp.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/platform/language.h"
#include "console/platform/streams.h"

namespace console::platform {

struct StandardStreams {
    OutputOptions options;
    // How the input's lines are read as text; `inputOptions.terminal`:
    // standard input is a terminal (or a console), someone types the lines.
    InputOptions inputOptions;
    std::unique_ptr<LineSource> input;
    std::unique_ptr<Sink> output;
    // The platform has a page beside the terminal (the web page), which
    // takes the trace's events and answers its step waits (see below).
    bool page = false;
};

// Decides colours (only on a terminal with a usable TERM, never with
// NO_COLOR, always with CLICOLOR_FORCE), encoding (GBK under a GBK locale)
// and terminal mode for standard output, makes the standard streams' source
// and sink, and installs what answers Ctrl-C, Ctrl-Z and the signals that end
// a program. Called once, at start-up.
StandardStreams openStandardStreams();

// Hands the terminal back its default colours at once, straight to standard
// output, whatever state the program is in (a fatal error). Nothing buffered
// is written.
void emergencyHandBack() noexcept;

// The width of the window standard output is shown in, in columns; 0 when it
// is not a terminal or its width cannot be had.
int terminalColumns();

// The columns a line must leave free at the end of the window's rows: 1 on
// the Windows console, which goes to the next row as soon as a row's last
// column is written, so that a line end after a full row would leave a blank
// row; 0 elsewhere, and off a terminal.
int rowEndMargin();

// Whether a progress line may be shown: standard output and standard error
// are terminals that can move the cursor.
bool progressAllowed();
// Shows `text` as the one progress line on standard error, replacing the one
// shown before; the standard output sink erases it before its next write.
void showProgress(const std::string& text);
// Erases the progress line, if one is shown.
void eraseProgress();

// Turns, on a platform that keeps the attention flag raised (signals.h): the
// checkpoints ask turnDue() every so often, and when it says so, flush the
// output and call giveTurn(), which lets the page draw and hear keys. Other
// platforms never have a turn due.
bool turnDue();
void giveTurn();

// The menu's language changed (a page follows it with its own words).
void menuLanguageChanged(Language language);

// The page beside the terminal (only the web platform has one): one trace
// event for its panel, as JSON text; and a wait for its step controls, which
// returns their answer as the keys typed at a terminal would give it ("",
// "N", "c", "q"). The wait throws Interrupted after Ctrl-C. Elsewhere the
// event goes nowhere and the wait returns "c".
void sendPageEvent(const std::string& json);
std::string waitForPageStep();

// What the help text says differently on each platform.
struct HelpTexts {
    // "/?" asks for the help too, as it does of Windows programs.
    bool slashQuestion;
    // The lines of the Keys section after Enter and Ctrl-C: how the input is
    // ended, and whether the program can be suspended.
    const char* endKeys;
    // The lines of the Environment section: what chooses colours and the
    // encoding.
    const char* environment;
    // What the platform calls the window the program runs in: "terminal",
    // or "console" on Windows.
    const char* terminal;
    // The help's hint of a device that --trace-json can write to.
    const char* eventDevice;
};
HelpTexts helpTexts();

// The command line's arguments, the program's name first: on Windows read as
// UTF-16 (GetCommandLineW) and kept as UTF-8, so that an argument holds any
// character whatever the code page; elsewhere argv's bytes as they are.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Opens the file `path` as std::fopen does with `mode`: a path from the
// command line, UTF-8 on Windows (opened through the wide calls), the file
// system's bytes elsewhere. Null, with errno set, when it cannot be opened
// (on Windows a name with a wildcard in its last part, which no file has,
// is no such file).
std::FILE* openFile(const std::string& path, const char* mode);

// Writes `n` bytes to `file`, opened by openFile: to a Windows console
// (CON) as the UTF-8 text they are, in Unicode, as the dialogue is written;
// elsewhere as they are. False, with errno set, when they cannot all be
// written.
bool writeFile(std::FILE* file, const char* bytes, std::size_t n);

// Writes `line` and a line end to standard error: on a Windows console in
// Unicode, to a Windows pipe or file in the encoding of standard output's
// text, elsewhere as the bytes they are. Errors are ignored.
void writeErrorLine(const std::string& line) noexcept;

// The absolute path of the file `name` in the current directory, as text to
// show (UTF-8 on Windows, the file system's bytes elsewhere); `name` itself
// when the current directory cannot be had.
std::string pathInCurrentDirectory(const std::string& name);

// A command-line argument (a file's name) as UTF-8 text, for a table that
// is UTF-8 whatever the platform: on Windows as it is when it is UTF-8,
// else from the ANSI code page; under a GBK locale from GBK; elsewhere as
// it is.
std::string argumentAsUtf8(const std::string& argument);
// A command-line argument as text to show on standard error
// (writeErrorLine): UTF-8 on Windows, the bytes as given elsewhere.
std::string argumentAsShown(const std::string& argument);

// The files a command-line argument names: on Windows, whose shells leave
// wildcards to the program, a name with * or ? in its last part names the
// files (not the folders) that match it, in the order `dir` lists them (the
// names compared without regard to case), as UTF-8 paths with the folder
// part as given; the argument itself when none matches. Elsewhere the shell
// has expanded them: the argument itself.
std::vector<std::string> matchingFiles(const std::string& argument);

// Writes `bytes` to standard output as they are (no line end changed), or
// on a Windows console as the UTF-8 text they are. False when they cannot
// all be written.
bool writeStandardOutput(const std::string& bytes);

}  // namespace console::platform
