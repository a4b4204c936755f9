#include "program/command_line.h"

#include <cstring>
#include <ostream>

namespace program {

namespace {

const char kHelp[] =
    "Usage: sqstack [--trace | --step] [--trace-json=FILE]\n"
    "       sqstack --help | --version\n"
    "\n"
    "sqstack teaches the sequential stack (an array that grows by ten slots at a\n"
    "time) and classic problems solved with stacks, recursion and backtracking. It\n"
    "is interactive: it shows a menu of numbered items, in Chinese or English, and\n"
    "each item runs one demonstration and returns to the menu.\n"
    "\n"
    "Keys:\n"
    "  Enter     ends every entry: a menu choice, a number, a line of text\n"
    "  Ctrl-C    stops a running demonstration and returns to the menu;\n"
    "            at the menu's \"Please choose:\" it ends the program\n"
    "  Ctrl-Z    suspends the program; fg resumes it\n"
    "  Ctrl-D    ends the program, as does the end of piped input\n"
    "            (on Windows: Ctrl-Z, then Enter)\n"
    "\n"
    "Options:\n"
    "  --trace   show the stacks at work, step by step\n"
    "  --step    the same, waiting after each step on a terminal: Enter shows\n"
    "            the next step, a number n and Enter the next n, c and Enter\n"
    "            the rest of the run, q and Enter the rest of the run untraced\n"
    "  --trace-json=FILE\n"
    "            write every step of every run to FILE as JSON Lines (one\n"
    "            event per line; /dev/stderr works); the screen is unchanged\n"
    "  --help    show this text and exit\n"
    "  --version show the version and exit\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR        set and not empty: no colours\n"
    "  CLICOLOR_FORCE  set, not empty and not 0: colours even off a terminal\n"
    "  TERM            a terminal gets colours unless TERM is unset or dumb\n"
    "  LC_ALL, LC_CTYPE, LANG\n"
    "                  a GBK locale (zh_CN.GBK, GB18030, ...) gets the Chinese\n"
    "                  texts in GBK, any other locale in UTF-8\n"
    "\n"
    "On Windows a console needs no TERM and shows every text whatever its code\n"
    "page; files and pipes get GBK under code page 936, UTF-8 otherwise.\n"
    "\n"
    "Files:\n"
    "  maze.txt  item 15 can load its maze from maze.txt in the current directory:\n"
    "            168 whole numbers (12 rows of 14; 0 open, 1 wall), read only\n"
    "\n"
    "The menus need a window at least 72 columns wide. An input line longer than\n"
    "2 MiB is cut to its first 2 MiB.\n";

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            version = true;
        } else if (std::strcmp(arg, "--trace") == 0) {
            line.trace = true;
        } else if (std::strcmp(arg, "--step") == 0) {
            line.trace = true;
            line.step = true;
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
    out << kHelp;
}

void writeVersion(std::ostream& out) {
    out << "sqstack " SQSTACK_VERSION "\n";
}

}  // namespace program
