/*
 * Turns an assignment's text into a checked Assignment, or into one error line that names the
 * fault. readAssignment opens the file, gathers its raw lines while a decoder looks at them,
 * converts them to UTF-8 once the encoding is settled, and hands them to parseAssignment. That
 * makes one pass over the lines, stops at the first fault, and fills in what depends on several
 * keys only after the last line, so the keys may come in any order. Item names are looked up among
 * the program's demonstrations, and only those with exercises count.
 */
#include "program/assignment.h"

#include <algorithm>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/characters.h"
#include "console/line_decoder.h"
#include "console/platform/platform.h"
#include "console/platform/streams.h"
#include "program/demonstrations.h"

namespace program {

namespace {

// Text of blanks alone gives "" early: substr from npos would throw.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole number from `least` to `most` written in decimal digits alone.
bool wholeNumber(const std::string& text, int least, int most, int& value) {
    // Six digits at most, and no sign, keep std::stoi from overflowing or throwing. Leading zeros
    // count towards the six, so "0000001" is refused.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // `value` is written even when the range check then fails, so a caller may use it only after
    // true.
    value = std::stoi(text);
    return value >= least && value <= most;
}

// The names of the items that have exercises, in the menu's order, for a
// message.
std::string itemNames() {
    // Pairs sort by their first member, so the menu number decides the order and not the name: 7
    // comes before 10, where sorting the names as text would put "10" first. An assignable
    // demonstration must have at least one choice for front().
    std::vector<std::pair<int, std::string>> items;
    for (const teaching::Demonstration* demonstration : demonstrations())
        if (demonstration->assignable != nullptr)
            items.emplace_back(demonstration->choices.front().number,
                               demonstration->assignable->name);
    std::sort(items.begin(), items.end());
    std::string names;
    for (const auto& item : items) names += (names.empty() ? "" : ", ") + item.second;
    return names;
}

const teaching::Demonstration* itemNamed(const std::string& name) {
    for (const teaching::Demonstration* demonstration : demonstrations())
        if (demonstration->assignable != nullptr && name == demonstration->assignable->name)
            return demonstration;
    return nullptr;
}

// A key added here also needs its branch in parseAssignment, or it is accepted and ignored, and
// its place in the message for unknown keys, which spells the list out again.
const char* const kKeys[] = {"name", "items", "runs", "questions", "mode", "attempts", "language",
                             "whole"};

}  // namespace

// On false, `assignment` may hold the values of the lines before the fault, but its items are
// still empty, as they are filled in last.
bool parseAssignment(const std::string& file, const std::vector<std::string>& lines,
                     Assignment& assignment, std::string& error) {
    // Clears what an earlier call left, so a key the file leaves out has the default of the
    // struct.
    assignment = Assignment{};
    std::vector<std::string> seen;
    // Kept apart from the items until the loop ends, because a "runs" line may stand below the
    // "items" line it applies to.
    std::optional<int> runs;
    std::vector<std::pair<const teaching::Demonstration*, int>> items;
    bool named = false;
    bool listed = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Counts from 1 and includes blank lines and comments, so the number matches what an
        // editor shows.
        const std::string at = "sqstack: " + file + ":" + std::to_string(n + 1) + ": ";
        const std::string line = trimmed(lines[n]);
        // The line is trimmed first, so an indented # starts a comment too. A # further on belongs
        // to the value.
        if (line.empty() || line[0] == '#') continue;
        // The first '=' splits the line: "name = a=b" gives the key "name" and the value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            error = at + "not a 'key = value' line";
            return false;
        }
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        bool known = false;
        for (const char* k : kKeys) known = known || key == k;
        if (!known) {
            error = at + "unknown key '" + key +
                    "' (the keys: name, items, runs, questions, mode, attempts, language, whole)";
            return false;
        }
        for (const std::string& k : seen)
            if (k == key) {
                error = at + "'" + key + "' is given twice";
                return false;
            }
        seen.push_back(key);
        // Past this check a value has at least one character that is no blank, so an accepted
        // "items" line yields at least one item.
        if (value.empty()) {
            error = at + "'" + key + "' has no value";
            return false;
        }
        int number = 0;
        if (key == "name") {
            // The cast matters where char is signed: the bytes of a UTF-8 character beyond ASCII
            // would be negative there and pass for control characters.
            for (const char c : value)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    error = at + "the name holds a control character";
                    return false;
                }
            assignment.name = value;
            named = true;
        } else if (key == "items") {
            std::size_t start = 0;
            // `start` is at the first character of a word on each round. With "12:2 7" the first
            // word ends at 4 and the next starts at 5; after "7" nothing is left, and `start`
            // becomes the size, which ends the loop.
            while (start < value.size()) {
                std::size_t end = value.find_first_of(" \t", start);
                if (end == std::string::npos) end = value.size();
                const std::string word = value.substr(start, end - start);
                start = value.find_first_not_of(" \t", end);
                if (start == std::string::npos) start = value.size();
                // Without a colon this is npos, and substr then takes the whole word: "7" is item
                // 7 at level 1. "12:" has an empty level, which wholeNumber refuses.
                const std::size_t colon = word.find(':');
                const std::string name = word.substr(0, colon);
                const teaching::Demonstration* demonstration = itemNamed(name);
                if (demonstration == nullptr) {
                    error = at + "item '" + name + "' has no exercises (the items that have: " +
                            itemNames() + ")";
                    return false;
                }
                int level = 1;
                if (colon != std::string::npos &&
                    !wholeNumber(word.substr(colon + 1), 1, 3, level)) {
                    error = at + "item " + name + " has the level '" + word.substr(colon + 1) +
                            "': a level is 1, 2 or 3";
                    return false;
                }
                // An item may be listed more than once; each mention is an entry of its own, in
                // the order of the line.
                items.emplace_back(demonstration, level);
            }
            listed = true;
        } else if (key == "runs") {
            if (!wholeNumber(value, 1, kMostRuns, number)) {
                error = at + "runs is '" + value + "': a whole number from 1 to " +
                        std::to_string(kMostRuns);
                return false;
            }
            runs = number;
        } else if (key == "questions") {
            if (!wholeNumber(value, 1, kMostQuestions, number)) {
                error = at + "questions is '" + value + "': a whole number from 1 to " +
                        std::to_string(kMostQuestions);
                return false;
            }
            assignment.questions = number;
        } else if (key == "mode") {
            if (value != "quiz" && value != "exam") {
                error = at + "mode is '" + value + "': quiz or exam";
                return false;
            }
            assignment.mode = value == "exam" ? Assignment::Mode::kExam : Assignment::Mode::kQuiz;
        } else if (key == "attempts") {
            if (!wholeNumber(value, 1, 999, number)) {
                error = at + "attempts is '" + value + "': a whole number from 1 to 999";
                return false;
            }
            assignment.attempts = number;
        } else if (key == "language") {
            if (value != "zh" && value != "en") {
                error = at + "language is '" + value + "': zh or en";
                return false;
            }
            assignment.language =
                value == "en" ? console::Language::kEnglish : console::Language::kChinese;
        } else if (key == "whole") {
            if (value != "yes" && value != "no") {
                error = at + "whole is '" + value + "': yes or no";
                return false;
            }
            assignment.whole = value == "yes";
        }
    }
    // When both lines are absent, the message names "name" first.
    if (!named || !listed) {
        error = "sqstack: " + file + ": the assignment has no '" + (named ? "items" : "name") +
                "' line";
        return false;
    }
    // The file's "runs" goes to every item alike; without it each item takes its own number.
    for (const auto& [demonstration, level] : items)
        assignment.items.push_back(
            {demonstration, level, runs ? *runs : demonstration->assignable->runs});
    // Done after the loop since "attempts" may follow "mode". An exam without the key gets one
    // attempt, while a quiz keeps none, which means no limit.
    if (assignment.mode == Assignment::Mode::kExam && !assignment.attempts) assignment.attempts = 1;
    return true;
}

namespace {

// Lines of a file opened by the platform.
class FileLines final : public console::ChunkLineSource {
   public:
    // Takes over `file`, which must not be null, and closes it when destroyed. Copying is deleted
    // because two owners would close it twice.
    explicit FileLines(std::FILE* file) : file_(file) {}
    ~FileLines() override { std::fclose(file_); }
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    // fread gives a short count both at the end of the file and on an error; this tells the two
    // apart.
    bool failed() const { return std::ferror(file_) != 0; }

   private:
    std::size_t readChunk(char* buffer, std::size_t size) override {
        return std::fread(buffer, 1, size, file_);
    }
    std::FILE* file_;
};

}  // namespace

// `assignment` is left as it was when the file can't be opened or read, since only parseAssignment
// writes to it.
bool readAssignment(const std::string& path, console::Encoding local, Assignment& assignment,
                    std::string& error) {
    // Binary mode keeps the bytes as they are: Windows text mode would change line ends and could
    // stop at a Ctrl-Z byte.
    std::FILE* file = console::platform::openFile(path, "rb");
    if (file == nullptr) {
        error = "sqstack: cannot read the assignment '" + path + "': " + std::strerror(errno);
        return false;
    }
    FileLines source(file);
    console::InputOptions options;
    options.local = local;
    console::LineDecoder decoder(options);
    std::vector<std::string> raw;
    for (std::string line; source.readLine(line);) {
        decoder.take(line);
        // The line feed goes first, then the carriage return before it: "a\r\n" becomes "a". The
        // last line may have neither.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        raw.push_back(line);
        // An assignment is a few lines: a file of many is no assignment.
        if (raw.size() > 1000) break;
    }
    // Checked before parsing, or the part read before the error could pass for a shorter
    // assignment.
    if (source.failed()) {
        error = "sqstack: cannot read the assignment '" + path + "'";
        return false;
    }
    std::vector<std::string> lines;
    // Converted only now, so that every line is read in the one encoding the decoder ends with.
    for (const std::string& line : raw) lines.push_back(console::utf8Text(line, decoder.encoding()));
    return parseAssignment(path, lines, assignment, error);
}

}  // namespace program
