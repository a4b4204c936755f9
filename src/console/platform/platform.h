// The platform's terminal work behind one small interface: deciding colours,
// encoding and terminal mode at start-up, the process's standard input and
// output, Ctrl-C and the other ways a program is stopped, and the progress
// line. The build picks one file that implements it: posix.cpp (Linux and
// other Unix systems), win32.cpp, web.cpp.
#pragma once

#include <memory>
#include <string>

#include "console/platform/streams.h"

namespace console::platform {

struct StandardStreams {
    OutputOptions options;
    std::unique_ptr<LineSource> input;
    std::unique_ptr<Sink> output;
    // Standard input is a terminal (or a console): someone types the lines.
    bool inputIsTerminal = false;
    // Where the platform itself answers the trace's waits and takes its events
    // (the web page's step controls and panel); null elsewhere.
    std::unique_ptr<StepSource> stepKeys;
    std::unique_ptr<EventSink> pageEvents;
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
void menuLanguageChanged(bool english);

}  // namespace console::platform
