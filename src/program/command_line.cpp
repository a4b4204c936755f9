#include "program/command_line.h"

#include <cstring>
#include <ostream>

#include "console/platform/platform.h"

namespace program {

namespace {

// The help text, section by section; the platform says how the input is
// ended, what the environment chooses and whether "/?" asks for the help.
const char kAbout[] =
    "sqstack teaches the sequential stack (an array that grows by ten slots at a\n"
    "time) and classic problems solved with stacks, recursion and backtracking. It\n"
    "is interactive: it shows a menu of numbered items, in Chinese or English, and\n"
    "each item runs one demonstration and returns to the menu.\n";

const char kKeys[] =
    "Keys:\n"
    "  Enter     ends every entry: a menu choice, a number, a line of text\n"
    "  Ctrl-C    stops a running demonstration and returns to the menu;\n"
    "            at the menu's \"Please choose:\" it ends the program\n";

// The options, in three parts around the platform's words: what it calls
// its terminal, and a device that --trace-json can write to.
const char kOptions[] =
    "Options:\n"
    "  --trace   show the stacks at work, step by step\n"
    "  --step    the same, waiting after each step on a ";
const char kOptionsAfterTerminal[] =
    ": Enter shows\n"
    "            the next step, a number n and Enter the next n, c and Enter\n"
    "            the rest of the run, q and Enter the rest of the run untraced\n"
    "  --quiz    the trace asks you each step before it shows it, with the state\n"
    "            the step finds; answer with a symbol or a word, in English or\n"
    "            Chinese (< or push, y or yes, AC or A to C, d or down) and\n"
    "            Enter; Enter alone shows the answer; a wrong answer is\n"
    "            explained; each run is scored\n"
    "  --trace-json=FILE\n"
    "            write every step of every run to FILE as JSON Lines (one\n"
    "            event per line; ";
const char kOptionsAfterDevice[] =
    "); the screen is unchanged\n"
    "  --help    show this text and exit\n"
    "  -h        the same as --help\n"
    "  --version show the version and exit\n";

const char kSlashQuestion[] = "  /?        the same as --help\n";

const char kFiles[] =
    "Files:\n"
    "  maze.txt  item 15 can load its maze from maze.txt in the current directory:\n"
    "            168 whole numbers (12 rows of 14; 0 open, 1 wall), read only\n";

const char kLimits[] =
    "The menus need a window at least 72 columns wide. An input line longer than\n"
    "2 MiB is cut to its first 2 MiB.\n";

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    const bool slashQuestion = console::platform::helpTexts().slashQuestion;
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 ||
            (slashQuestion && std::strcmp(arg, "/?") == 0)) {
            help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            version = true;
        } else if (std::strcmp(arg, "--trace") == 0) {
            line.trace = true;
        } else if (std::strcmp(arg, "--step") == 0) {
            line.trace = true;
            line.step = true;
        } else if (std::strcmp(arg, "--quiz") == 0) {
            line.trace = true;
            line.quiz = true;
        } else if (std::strncmp(arg, "--trace-json", 12) == 0 &&
                   (arg[12] == '\0' || arg[12] == '=')) {
            if (arg[12] == '\0' || arg[13] == '\0') {
                line.action = CommandLine::Action::kError;
                line.error = "sqstack: '--trace-json' needs a file: --trace-json=FILE";
                return line;
            }
            line.traceJson = arg + 13;
        } else {
            line.action = CommandLine::Action::kError;
            const bool option = arg[0] == '-' && arg[1] != '\0';
            line.error = std::string("sqstack: ") +
                         (option ? "unknown option '" : "unexpected argument '") + arg +
                         "'; see 'sqstack --help'";
            return line;
        }
    }
    if (help)
        line.action = CommandLine::Action::kHelp;
    else if (version)
        line.action = CommandLine::Action::kVersion;
    return line;
}

void writeHelp(std::ostream& out) {
    const console::platform::HelpTexts texts = console::platform::helpTexts();
    out << "Usage: sqstack [--trace | --step | --quiz] [--trace-json=FILE]\n"
        << "       sqstack -h | --help | " << (texts.slashQuestion ? "/? | " : "")
        << "--version\n\n";
    out << kAbout << '\n';
    out << kKeys << texts.endKeys << '\n';
    out << kOptions << texts.terminal << kOptionsAfterTerminal << texts.eventDevice
        << kOptionsAfterDevice << (texts.slashQuestion ? kSlashQuestion : "") << '\n';
    if (texts.environment[0] != '\0') out << "Environment:\n" << texts.environment << '\n';
    out << kFiles << '\n';
    out << kLimits;
}

void writeVersion(std::ostream& out) {
    out << "sqstack " SQSTACK_VERSION "\n";
}

}  // namespace program
