/*
 * Turns argv into one CommandLine and writes the help and version texts. parseCommandLine works in
 * two stages: a loop reads the arguments left to right, filling fields and giving up at the first
 * malformed one, then a chain of checks settles the action and refuses options that do not go
 * together. A failure comes back as a value, action kError with one line of text; the parser
 * itself prints nothing and opens no file. writeHelp joins the fixed pieces of text with the
 * platform's words, and both sides ask the platform whether "/?" counts.
 */
#include "program/command_line.h"

#include <cstring>
#include <ostream>
#include <utility>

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

// Stops at a line end without a blank line after it, because writeHelp puts the platform's endKeys
// straight behind it in the same section.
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
// Carries on mid-sentence after the platform's name for its terminal, and stops inside the
// parenthesis of --trace-json, where the platform's device is filled in. An edit at either end has
// to keep the joined line readable and within its width.
const char kOptionsAfterTerminal[] =
    ": Enter shows\n"
    "            the next step, a number n and Enter the next n, c and Enter\n"
    "            the rest of the run, q and Enter the rest of the run untraced\n"
    "  --quiz    the trace asks you each step before it shows it, with the state\n"
    "            the step finds; answer with a symbol or a word, in English or\n"
    "            Chinese (< or push, y or yes, AC or A to C, d or down) and\n"
    "            Enter; Enter alone shows the answer; a wrong answer is\n"
    "            explained; each run is scored\n"
    "  --quiz=whole\n"
    "            the same, and after each run of items 10, 11 and 12 questions\n"
    "            about the run as a whole: the deepest the bracket stack gets,\n"
    "            the calls open at a move, the most operators opter holds, what\n"
    "            it holds when a digit is read, the places opval needs, the\n"
    "            postfix form\n"
    "  --code    with --trace, --step or --quiz: before each step's line, the\n"
    "            line of the demonstration's code (short C) that it ran;\n"
    "            --step shows the whole code at a run's first wait, above its\n"
    "            step, the lines it ran marked with >; the quiz's reasons name\n"
    "            the line that decided\n"
    "  --trace-json=FILE\n"
    "            write every step of every run to FILE as JSON Lines (one\n"
    "            event per line; ";
// Begins by closing that parenthesis. Nothing ties this list to the branches of parseCommandLine,
// so an option added or changed there has to be changed here and in the usage lines of writeHelp
// by hand.
const char kOptionsAfterDevice[] =
    "); the screen is unchanged\n"
    "  --record=FILE\n"
    "            write a student's record to FILE as JSON Lines: each run's\n"
    "            title, with --quiz each question and answer, each run's score;\n"
    "            what --report reads\n"
    "  --assignment=FILE\n"
    "            take the assignment FILE (a teacher's file of key = value lines:\n"
    "            name, items, ...): each exercise generated for you is typed into\n"
    "            its item and the quiz asks about it (and about each run as a\n"
    "            whole, unless the file says whole = no); its score at the end,\n"
    "            then another attempt with new exercises if you want one; with\n"
    "            mode = exam nothing says right or wrong until the end, which\n"
    "            shows every question with your answer, the right one and why\n"
    "  --student=ID\n"
    "            who takes the assignment (asked when not given)\n"
    "  --attempt=N\n"
    "            start at attempt N of the assignment (1)\n"
    "  --language=zh|en\n"
    "            the language of an assignment (over its file's) or of practice\n"
    "  --practice --record=FILE\n"
    "            practice to mastery: from your answers in FILE, exercises aimed at\n"
    "            the rules you do not hold yet, then those due for review, then\n"
    "            new ones; each run says what changed; q and Enter, Ctrl-C or the\n"
    "            end of the input ends it with the table of your rules. A rule is\n"
    "            mastered when your last 3 answers about it were right, in 2 runs\n"
    "            or more; it is due for review 3 days later\n"
    "  --report FILE...\n"
    "            read students' records (or --trace-json files) and write one\n"
    "            CSV table to standard output: a row per file with its runs,\n"
    "            questions asked and right, in all and per kind of question,\n"
    "            and a row of all files together\n"
    "  --report=mistakes FILE...\n"
    "            the same files, a row per rule that answers were about: how\n"
    "            many answers and students got it wrong, the most common\n"
    "            wrong answers\n"
    "  --report=mastery FILE...\n"
    "            the same files, a row per file and a column per rule: mastered,\n"
    "            not yet or never asked; a last row counts the files holding each\n"
    "            rule\n"
    "  --report=moodle FILE...   --report=canvas FILE...\n"
    "  --report=blackboard FILE...\n"
    "            the grades of assignments' records as the learning system's\n"
    "            grade import reads them: a row per student (their --student\n"
    "            id), a column per assignment with its best attempt's per cent;\n"
    "            a file of no assignment or whose check fails is named on\n"
    "            standard error and has no grade\n"
    "  --help    show this text and exit\n"
    "  -h        the same as --help\n"
    "  --version show the version and exit\n";

// Printed under the same platform flag that makes parseCommandLine accept "/?", so the help lists
// it just where it works.
const char kSlashQuestion[] = "  /?        the same as --help\n";

const char kFiles[] =
    "Files:\n"
    "  maze.txt  item 15 can load its maze from maze.txt in the current directory:\n"
    "            168 whole numbers (12 rows of 14; 0 open, 1 wall), read only\n";

// The last section of the help: its own line end is the one that the whole text ends in.
const char kLimits[] =
    "The menus need a window at least 72 columns wide. An input line longer than\n"
    "2 MiB is cut to its first 2 MiB.\n";

}  // namespace

namespace {

// Whether `arg` is `name` or `name=VALUE`; `value` is then VALUE, or null.
bool isOption(const char* arg, const char* name, const char*& value) {
    // Only the n characters of `name` are compared; once they match, arg[n] is at worst the
    // closing zero, so reading it stays inside the string. For "--quiz" (n = 6), "--quiz=whole" is
    // accepted and "--quizzes" fails on its second 'z'.
    const std::size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || (arg[n] != '\0' && arg[n] != '=')) return false;
    // "--quiz=" gives an empty VALUE and "--quiz" gives null, so a caller can tell them apart. The
    // pointer leads into `arg` itself; nothing is copied.
    value = arg[n] == '=' ? arg + n + 1 : nullptr;
    return true;
}

// Takes the line by value and hands it back with the fields read so far still set, so a caller has
// to look at the action before it uses any other field.
CommandLine failed(CommandLine line, std::string error) {
    line.action = CommandLine::Action::kError;
    line.error = std::move(error);
    return line;
}

}  // namespace

// Starts at argv[1]; with no arguments the defaults stand and the action is kRun. A repeated
// option with a value overwrites the earlier one (--attempt=2 --attempt=5 gives 5), while plain
// flags add up (--step --trace still steps). Malformed arguments fail inside the loop, before the
// help is considered, so "--help --bogus" is an error and not a help text.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // Where this is false, "/?" is no option: it falls through to the last branch and is taken as
    // an operand.
    const bool slashQuestion = console::platform::helpTexts().slashQuestion;
    bool help = false;
    bool version = false;
    bool report = false;
    // The options of a session, which a report does not take.
    const char* sessionOption = nullptr;
    // --trace, --step or --quiz given (which --code goes with).
    bool traceMode = false;
    // The arguments that are no option: a report's files.
    std::vector<std::string> operands;
    // Once set, each further argument is a report's file, even one spelt "--help".
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = nullptr;
        if (optionsEnded) {
            operands.push_back(arg);
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 ||
                   (slashQuestion && std::strcmp(arg, "/?") == 0)) {
            help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            version = true;
        } else if (std::strcmp(arg, "--trace") == 0) {
            line.trace = true;
            // Kept apart from line.trace, which --assignment and --practice turn on as well.
            traceMode = true;
            // Each session option overwrites this, so a clash with --report names the last one
            // given.
            sessionOption = arg;
        } else if (std::strcmp(arg, "--step") == 0) {
            line.trace = true;
            line.step = true;
            traceMode = true;
            sessionOption = arg;
        } else if (isOption(arg, "--quiz", value)) {
            // An empty VALUE, from "--quiz=", is refused here too.
            if (value != nullptr && std::strcmp(value, "whole") != 0)
                return failed(line, std::string("sqstack: unknown quiz '") + arg +
                                        "': --quiz or --quiz=whole");
            line.trace = true;
            line.quiz = true;
            // Assigned both ways, so the last form given decides: "--quiz=whole --quiz" asks
            // nothing about whole runs.
            line.wholeRuns = value != nullptr;
            traceMode = true;
            // The bare name and not `arg`, so that the message about --report leaves out the
            // VALUE.
            sessionOption = "--quiz";
        } else if (std::strcmp(arg, "--code") == 0) {
            line.code = true;
            sessionOption = arg;
        } else if (isOption(arg, "--trace-json", value)) {
            // Null is "--trace-json" and empty is "--trace-json=". Refusing both lets the checks
            // after the loop read an empty field as "not given"; --record and --assignment keep
            // the same rule.
            if (value == nullptr || *value == '\0')
                return failed(line, "sqstack: '--trace-json' needs a file: --trace-json=FILE");
            line.traceJson = value;
            sessionOption = "--trace-json";
        } else if (isOption(arg, "--record", value)) {
            if (value == nullptr || *value == '\0')
                return failed(line, "sqstack: '--record' needs a file: --record=FILE");
            line.record = value;
            sessionOption = "--record";
        } else if (isOption(arg, "--assignment", value)) {
            if (value == nullptr || *value == '\0')
                return failed(line, "sqstack: '--assignment' needs a file: --assignment=FILE");
            line.assignment = value;
            // An assignment is a traced quiz, so both are turned on here; traceMode stays as it
            // was, since the user typed none of its three options.
            line.trace = true;
            line.quiz = true;
            sessionOption = "--assignment";
        } else if (std::strcmp(arg, "--practice") == 0) {
            line.practice = true;
            line.trace = true;
            line.quiz = true;
            sessionOption = arg;
        } else if (isOption(arg, "--student", value)) {
            // The id as given, its blanks at the ends trimmed, its case kept.
            std::string id = value != nullptr ? value : "";
            const std::size_t first = id.find_first_not_of(" \t");
            // For "  Ab1 ", first is 2 and the last kept place is 4, so substr(2, 3) gives "Ab1".
            // An id of blanks alone has no first place; it becomes empty without calling substr,
            // which would throw for npos, and is refused below.
            id = first == std::string::npos ? "" : id.substr(first, id.find_last_not_of(" \t") - first + 1);
            if (id.empty())
                return failed(line, "sqstack: '--student' needs the student's id: --student=ID");
            // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 Chinese,
            // would be negative and count as below 0x20. A tab inside the id is refused, though
            // one at its ends was trimmed.
            for (const char c : id)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    return failed(line, "sqstack: the student's id holds a control character");
            line.student = id;
            sessionOption = "--student";
        } else if (isOption(arg, "--attempt", value)) {
            const std::string n = value != nullptr ? value : "";
            // The order protects stoi, which throws on text without a number or out of range: it
            // is reached only with one to six digits, at most 999999. "0" is refused by the last
            // test, "1000000" by its length, and "-1" by its sign.
            if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(n) < 1)
                return failed(line, "sqstack: '--attempt' needs a whole number from 1: --attempt=N");
            line.attempt = std::stoi(n);
            sessionOption = "--attempt";
        } else if (isOption(arg, "--language", value)) {
            const std::string tag = value != nullptr ? value : "";
            // A missing VALUE is refused as well, so an empty line.language later means that the
            // option was not given.
            if (tag != "zh" && tag != "en")
                return failed(line, "sqstack: '--language' is zh or en: --language=zh|en");
            line.language = tag;
            sessionOption = "--language";
        } else if (isOption(arg, "--report", value)) {
            // The names are matched exactly, case included. A new kind needs its row here and its
            // name in the message below, the usage lines and the options' text.
            static const std::pair<const char*, ReportKind> kReports[] = {
                {"mistakes", ReportKind::kMistakes}, {"mastery", ReportKind::kMastery},
                {"moodle", ReportKind::kMoodle},     {"canvas", ReportKind::kCanvas},
                {"blackboard", ReportKind::kBlackboard}};
            // Plain --report keeps this. Setting it each time also lets a later "--report" undo an
            // earlier "--report=mistakes".
            line.report = ReportKind::kScores;
            bool known = value == nullptr;
            for (const auto& [name, kind] : kReports)
                if (value != nullptr && std::strcmp(value, name) == 0) {
                    line.report = kind;
                    known = true;
                }
            if (!known)
                return failed(line, std::string("sqstack: unknown report '") + arg +
                                        "': --report, --report=mistakes, --report=mastery, "
                                        "--report=moodle, --report=canvas or "
                                        "--report=blackboard");
            report = true;
        } else if (std::strcmp(arg, "--") == 0 && report) {
            // Accepted only after --report; before it, "--" goes on to the next branch and is an
            // unknown option.
            optionsEnded = true;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // A lone "-" passes this test and becomes an operand.
            return failed(
                line, std::string("sqstack: unknown option '") + arg + "'; see 'sqstack --help'");
        } else {
            operands.push_back(arg);
        }
    }
    // Comes before the help, so "sqstack --help extra" is an error. With --report, operands are
    // expected and this check lets them by.
    if (!report && !operands.empty())
        return failed(
            line, "sqstack: unexpected argument '" + operands.front() + "'; see 'sqstack --help'");
    // Help wins over version, and version over a report. The checks of combinations further down
    // are then skipped: "--help --code" shows the help without asking for --trace.
    if (help) {
        line.action = CommandLine::Action::kHelp;
    } else if (version) {
        line.action = CommandLine::Action::kVersion;
    } else if (report) {
        // A report runs no session, so any session option is refused rather than silently ignored.
        if (sessionOption != nullptr)
            return failed(line, std::string("sqstack: '") + sessionOption +
                                    "' does not go with --report; see 'sqstack --help'");
        if (operands.empty())
            return failed(line,
                          "sqstack: --report needs the files to read: "
                          "sqstack --report FILE...");
        line.action = CommandLine::Action::kReport;
        line.reportFiles = std::move(operands);
    } else if (line.code && !traceMode) {
        // "--assignment=FILE --code" ends here even though line.trace is true; adding --trace,
        // --step or --quiz lets it through.
        return failed(line, "sqstack: '--code' goes with --trace, --step or --quiz; see "
                            "'sqstack --help'");
    } else if (line.practice && line.record.empty()) {
        // Practice picks its exercises from the answers in the record, so it cannot start without
        // the name of one.
        return failed(line, "sqstack: '--practice' needs the student's record: --practice "
                            "--record=FILE");
    } else if (line.practice && !line.assignment.empty()) {
        return failed(line, "sqstack: '--practice' does not go with --assignment");
    } else if (line.assignment.empty() && !line.language.empty() && !line.practice) {
        return failed(line, "sqstack: '--language' goes with --assignment=FILE or --practice; "
                            "see 'sqstack --help'");
    } else if (line.assignment.empty() && (!line.student.empty() || line.attempt != 1)) {
        // With both given, the message names --student. Practice does not take them either: by
        // this point it has no assignment, so "--practice --record=FILE --student=ID" fails here.
        return failed(line, std::string("sqstack: '") +
                                (!line.student.empty() ? "--student" : "--attempt") +
                                "' goes with --assignment=FILE; see 'sqstack --help'");
    } else if (!line.traceJson.empty() && line.traceJson == line.record) {
        // Two writers on one file would mix their lines. The names are compared as typed; two
        // empty ones are no clash, hence the first test.
        return failed(line,
                      "sqstack: '" + line.record + "' cannot be both the trace and the record");
    }
    // Reached with kHelp, kVersion or kReport set above, or with kRun left from the start.
    return line;
}

// The order of the pieces is fixed by their open ends: the terminal's name and the event device
// each complete a sentence begun in the piece before. Blank lines between sections are added here,
// not held in the pieces.
void writeHelp(std::ostream& out) {
    const console::platform::HelpTexts texts = console::platform::helpTexts();
    out << "Usage: sqstack [--trace | --step | --quiz[=whole]] [--code]\n"
        << "               [--trace-json=FILE] [--record=FILE]\n"
        << "       sqstack --assignment=FILE [--student=ID] [--attempt=N]\n"
        << "               [--language=zh|en] [--record=FILE] [--trace-json=FILE]\n"
        << "       sqstack --practice --record=FILE [--language=zh|en]\n"
        << "       sqstack --report[=mistakes|=mastery] FILE...\n"
        << "       sqstack --report=moodle|canvas|blackboard FILE...\n"
        << "       sqstack -h | --help | " << (texts.slashQuestion ? "/? | " : "")
        << "--version\n\n";
    out << kAbout << '\n';
    out << kKeys << texts.endKeys << '\n';
    out << kOptions << texts.terminal << kOptionsAfterTerminal << texts.eventDevice
        << kOptionsAfterDevice << (texts.slashQuestion ? kSlashQuestion : "") << '\n';
    // A platform with no such settings gives an empty text, and the heading is then left out with
    // it.
    if (texts.environment[0] != '\0') out << "Environment:\n" << texts.environment << '\n';
    out << kFiles << '\n';
    out << kLimits;
}

void writeVersion(std::ostream& out) {
    // The literals are joined by the compiler, so SQSTACK_VERSION has to be defined as a quoted
    // string; a bare number would not compile.
    out << "sqstack " SQSTACK_VERSION "\n";
}

}  // namespace program
