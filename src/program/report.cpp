/*
 * Turns students' event files, one JSON object to a line, into a table on standard output or into
 * the history that practice starts from. Both ways go through readStudentFile, which cuts the
 * bytes into lines and hands them in file order to countEventLine, which checks one event and adds
 * it to a Tally. A bad line ends the reading of its file. The two callers then differ: runReport
 * still makes a row from the lines before it, while readHistory refuses the file.
 */
#include "program/report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "console/platform/platform.h"
#include "program/report_check.h"
#include "program/report_gradebook.h"

namespace program {

namespace {

// A line longer than this is no event of ours: the file is read no further
// (a run event with a line of 2 MiB, its longest, takes less than 20 MiB).
constexpr std::size_t kLongestLine = std::size_t{64} << 20;

// The string member `key` of `event`, or null when it has none.
const std::string* stringMember(const nlohmann::json& event, const char* key) {
    // The pointer returned goes into `event`, so it is good only while that object lives
    // unchanged.
    const auto found = event.find(key);
    if (found == event.end() || !found->is_string()) return nullptr;
    return &found->get_ref<const std::string&>();
}

// How the reading of a file ended.
enum class Ending { kWhole, kStopped, kUnread };

// Reads the file `path` line by line into `tally`, counting its events in
// `events`. On a line that is no event, or a failure, stops with `why`
// saying what went wrong and `line` where: kStopped when a row can hold what
// was read before, kUnread when nothing could be read.
Ending readStudentFile(const std::string& path, Tally& tally, std::string& why, long long& line,
                       long long& events) {
    line = 0;
    events = 0;
    std::FILE* file = console::platform::openFile(path, "rb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return Ending::kUnread;
    }
    std::string pending;  // what is read of the lines not yet counted
    std::size_t searched = 0;
    std::vector<char> buffer(std::size_t{1} << 16);
    Ending ending = Ending::kWhole;
    bool readAny = false;
    // Counts one line, given without its line end, and returns false when it is no event. Blank
    // lines raise `line`, so that a message names the line an editor shows, but not `events`.
    auto count = [&](std::string_view text) {
        ++line;
        // A UTF-8 byte order mark may stand before the first line; left there, it would keep an
        // otherwise blank line from passing as blank.
        if (line == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        why = countEventLine(text, tally);
        if (why.empty() && text.find_first_not_of(" \t\r") != std::string_view::npos) ++events;
        return why.empty();
    };
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
        if (n == 0) {
            // fread gives 0 both at the end of the file and on a failure; only ferror tells them
            // apart. What is pending after a failure may be half a line, so it is not counted.
            if (std::ferror(file) != 0) {
                why = std::strerror(errno);
                ending = readAny ? Ending::kStopped : Ending::kUnread;
                // The failure came in the line after the last one counted.
                ++line;
            } else if (!pending.empty() && !count(pending)) {
                ending = Ending::kStopped;  // the last line, without its line end
            }
            break;
        }
        readAny = true;
        pending.append(buffer.data(), n);
        std::size_t start = 0;
        bool stopped = false;
        // One block may end several lines or none; `start` is where the line now being cut begins,
        // `searched` where to look for its end.
        for (std::size_t end; (end = pending.find('\n', searched)) != std::string::npos;) {
            if (!count(std::string_view(pending).substr(start, end - start))) {
                stopped = true;
                break;
            }
            start = searched = end + 1;
        }
        if (stopped) {
            ending = Ending::kStopped;
            break;
        }
        // Keeps only the unfinished line. After "a\nbc" is read, "a" is counted, "bc" stays and
        // `searched` becomes 2, so the next search begins at the new bytes and a long line is not
        // scanned again with every block.
        pending.erase(0, start);
        searched = pending.size();
        // What is left holds no line end, so its size is that of a single line. This bounds the
        // memory a file without line ends can take; the line was not counted yet, hence the step
        // of `line`.
        if (pending.size() > kLongestLine) {
            ++line;
            why = "longer than 64 MiB, no event";
            ending = Ending::kStopped;
            break;
        }
    }
    std::fclose(file);
    return ending;
}

}  // namespace

// Each check that fails returns before the tally is touched, so a rejected line leaves nothing in
// it. An event of a kind not named below is accepted and adds nothing.
std::string countEventLine(std::string_view line, Tally& tally) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return "";
    // With false as the last argument the parser throws nothing: bad input gives a discarded
    // value, tested next.
    const nlohmann::json event = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (event.is_discarded()) return "not an event (not JSON)";
    if (!event.is_object()) return "not an event (not a JSON object)";
    const std::string* kind = stringMember(event, "event");
    if (kind == nullptr) return "not an event (no \"event\" names its kind)";
    if (*kind == "run") {
        // A run of an assignment's exercise names it.
        const std::string* assignment = stringMember(event, "assignment");
        const std::string* student = stringMember(event, "student");
        const std::string* seed = stringMember(event, "seed");
        // A member that is missing or no integer gives -1, which fails each of the range checks
        // below, as they all ask for at least 0.
        const auto number = [&event](const char* key) {
            const auto found = event.find(key);
            return found != event.end() && found->is_number_integer() ? found->get<long long>()
                                                                      : -1LL;
        };
        ExerciseRecord exercise;
        // All or nothing: one missing or out of range member, such as a place of 0, and the run is
        // still counted but with a null exercise. The upper bounds keep the casts to int below
        // exact.
        const bool named = assignment != nullptr && student != nullptr && seed != nullptr &&
                           number("attempt") > 0 && number("attempt") < (1LL << 30) &&
                           number("place") > 0 && number("place") < (1LL << 30) &&
                           number("exercise") > 0 && number("exercise") < (1LL << 30) &&
                           number("item") >= 0 && number("item") < 100 && number("level") >= 0 &&
                           number("level") < 100 && number("questions") >= 0 &&
                           number("questions") < (1LL << 30);
        if (named) {
            exercise.assignment = *assignment;
            exercise.student = *student;
            exercise.seed = *seed;
            exercise.attempt = static_cast<int>(number("attempt"));
            exercise.place = static_cast<int>(number("place"));
            exercise.exercise = static_cast<int>(number("exercise"));
            exercise.item = static_cast<int>(number("item"));
            exercise.level = static_cast<int>(number("level"));
            exercise.questions = static_cast<int>(number("questions"));
            const auto whole = event.find("whole");
            if (whole != event.end() && whole->is_boolean()) exercise.whole = whole->get<bool>();
        }
        tally.countRun(named ? &exercise : nullptr);
    } else if (*kind == "summary") {
        // The answers of a history kept elsewhere, in short (the page in a
        // learning system begins a record with it).
        const auto version = event.find("v");
        const auto rules = event.find("rules");
        const char* const bad = "a summary without its \"v\": 1 and its \"rules\"";
        if (version == event.end() || *version != 1 || rules == event.end() || !rules->is_array() ||
            rules->size() > kMostShortRules)
            return bad;
        std::vector<ShortRule> shortRules;
        for (const nlohmann::json& rule : *rules) {
            // The size is tested before the elements are reached, since indexing a const JSON
            // array does not check its bounds. The third element, the day, may be left out.
            if (!rule.is_array() || rule.size() < 2 || rule.size() > 3 || !rule[0].is_string() ||
                !rule[1].is_string() || !isShortAnswers(rule[1].get<std::string>()) ||
                (rule.size() == 3 && !rule[2].is_string()))
                return bad;
            ShortRule short_{rule[0].get<std::string>(), rule[1].get<std::string>(), kUnknownDay};
            if (rule.size() == 3) {
                short_.day = utcDay(rule[2].get<std::string>());
                // A day that is given but cannot be read rejects the summary; one left out stays
                // kUnknownDay.
                if (short_.day == kUnknownDay) return bad;
            }
            shortRules.push_back(std::move(short_));
        }
        tally.countSummary(shortRules);
    } else if (*kind == "end") {
        const std::string* how = stringMember(event, "how");
        // An end with any other `how`, or none, is a good event that counts nothing.
        if (how != nullptr && (*how == "interrupted" || *how == "input ended"))
            tally.countInterrupted();
    } else if (*kind == "answer") {
        const std::string* question = stringMember(event, "kind");
        const std::string* answer = stringMember(event, "answer");
        const std::string* explanation = stringMember(event, "explanation");
        const auto right = event.find("right");
        if (question == nullptr || answer == nullptr || explanation == nullptr ||
            right == event.end() || !right->is_boolean())
            return "an answer event without its \"kind\", \"answer\", \"right\" or \"explanation\"";
        ExerciseRecord::Answer details;
        details.kind = *question;
        details.answer = *answer;
        details.right = right->get<bool>();
        // From here on the members are optional: without them the answer counts all the same, and
        // `details` keeps its defaults.
        if (const std::string* expected = stringMember(event, "expected")) details.expected = *expected;
        if (const std::string* given = stringMember(event, "given")) details.given = *given;
        const auto ms = event.find("ms");
        if (ms != event.end() && ms->is_number_integer()) details.ms = ms->get<long long>();
        const std::string* at = stringMember(event, "at");
        tally.countAnswer(*question, *explanation, *answer, right->get<bool>(), &details,
                          at != nullptr ? utcDay(*at) : kUnknownDay);
    }
    return "";
}

bool readHistory(const std::string& path, std::vector<RuleAnswer>& answers, std::string& error) {
    // Cleared first, so that the list is empty after each failure below.
    answers.clear();
    // Opened only to tell a missing file from other failures. Any error but ENOENT goes on to
    // readStudentFile, which opens the path again and gives the reason.
    if (std::FILE* file = console::platform::openFile(path, "rb")) {
        std::fclose(file);
    } else if (errno == ENOENT) {
        return true;  // a record not yet begun
    }
    Tally tally;
    std::string why;
    long long line = 0;
    long long events = 0;
    const Ending ending = readStudentFile(path, tally, why, line, events);
    const std::string shown = console::platform::argumentAsShown(path);
    if (ending == Ending::kUnread) {
        error = "sqstack: " + shown + ": cannot be read (" + why + ")";
        return false;
    }
    // Stricter than a report: the answers after the bad line would be missing from the states of
    // the rules.
    if (ending == Ending::kStopped) {
        error = "sqstack: " + shown + ":" + std::to_string(line) + ": " + why +
                "; practice needs the whole record";
        return false;
    }
    answers = std::move(tally.ruleAnswers);
    return true;
}

int runReport(ReportKind kind, const std::vector<std::string>& paths) {
    std::vector<StudentFile> files;
    int status = 0;
    std::vector<std::string> expanded;
    // Grows in step with `files`: a file that cannot be read enters neither, so the index in
    // LeftOut finds the right name here.
    std::vector<std::string> shownNames;  // each file of `files` as a message names it
    for (const std::string& argument : paths)
        for (std::string& path : console::platform::matchingFiles(argument))
            expanded.push_back(std::move(path));
    for (const std::string& path : expanded) {
        StudentFile file{console::platform::argumentAsUtf8(path), {}, {}};
        std::string why;
        long long line = 0;
        long long events = 0;
        const Ending ending = readStudentFile(path, file.tally, why, line, events);
        const std::string shown = console::platform::argumentAsShown(path);
        if (ending == Ending::kUnread) {
            console::platform::writeErrorLine("sqstack: " + shown + ": cannot be read (" + why +
                                              "); it has no row");
            status = 1;
            continue;
        }
        if (ending == Ending::kStopped) {
            console::platform::writeErrorLine("sqstack: " + shown + ":" + std::to_string(line) +
                                              ": " + why + "; its row counts the lines before it");
            // The file keeps its row, yet the status tells a script that the table is not
            // complete.
            status = 1;
        } else if (events == 0) {
            // Read whole, and nothing in it (a session that made no run, a
            // file saved empty): its row is all zeros, and this says why.
            console::platform::writeErrorLine("sqstack: " + shown + ": holds no event");
        }
        // The mistakes table goes without this check, which makes the exercises of a file again.
        if (kind != ReportKind::kMistakes) file.checked = checkExercises(file.tally);
        files.push_back(std::move(file));
        shownNames.push_back(shown);
    }
    std::string table;
    if (kind == ReportKind::kScores) {
        table = scoresTable(files);
    } else if (kind == ReportKind::kMistakes) {
        table = mistakesTable(files);
    } else if (kind == ReportKind::kMastery) {
        table = masteryTable(files);
    } else {
        std::vector<LeftOut> leftOut;
        // Blackboard is what remains after the other kinds, so a ReportKind added without a branch
        // of its own would end up there.
        table = gradebookTable(kind == ReportKind::kMoodle   ? Gradebook::kMoodle
                               : kind == ReportKind::kCanvas ? Gradebook::kCanvas
                                                             : Gradebook::kBlackboard,
                               files, leftOut);
        for (const LeftOut& left : leftOut)
            console::platform::writeErrorLine("sqstack: " + shownNames[left.file] + ": " +
                                              left.why + "; it has no grade");
        if (!leftOut.empty()) status = 1;
    }
    // Cleared so that a value left by an earlier call is not given as the reason; if it is still 0
    // after a failed write, the message names no reason.
    errno = 0;
    if (!console::platform::writeStandardOutput(table)) {
        const int error = errno;
        console::platform::writeErrorLine(
            std::string("sqstack: cannot write the report") +
            (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
        return 1;
    }
    return status;
}

}  // namespace program
