#include "program/command_line.h"

#include <cstring>
#include <ostream>

#include "console/platform/platform.h"

namespace console {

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

const char kOptions[] =
    "Options:\n"
    "  --trace   show the stacks at work, step by step\n"
    "  --help    show this text and exit\n"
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
    const bool slashQuestion = platform::helpTexts().slashQuestion;
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || (slashQuestion && std::strcmp(arg, "/?") == 0)) {
            help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            version = true;
        } else if (std::strcmp(arg, "--trace") == 0) {
            line.trace = true;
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
    const platform::HelpTexts texts = platform::helpTexts();
    out << "Usage: sqstack [--trace]\n"
        << "       sqstack --help | " << (texts.slashQuestion ? "/? | " : "") << "--version\n\n";
    out << kAbout << '\n';
    out << kKeys << texts.endKeys << '\n';
    out << kOptions << (texts.slashQuestion ? kSlashQuestion : "") << '\n';
    if (texts.environment[0] != '\0') out << "Environment:\n" << texts.environment << '\n';
    out << kFiles << '\n';
    out << kLimits;
}

void writeVersion(std::ostream& out) {
    out << "sqstack " SQSTACK_VERSION "\n";
}

}  // namespace console
