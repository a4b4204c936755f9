// The line-level parsers on arbitrary bytes, each on the same input, far
// faster than a whole session: the input layer's reads (the menus' and
// dialogues' entries), the maze file, the input's decoder and the characters
// of a line, the command line, Windows' command line, and the quiz's answers. Each checks what
// must hold whatever the bytes are, and traps when it does not.
//
// A parser is added with one line in kParsers: its name and a function of the
// input's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/characters.h"
#include "console/input.h"
#include "console/line_decoder.h"
#include "console/platform/streams.h"
#include "console/platform/windows_console.h"
#include "program/command_line.h"
#include "puzzles/maze/maze_file.h"
#include "teaching/question.h"

namespace {

// The input, and what the parsers take from it.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    std::string text() const { return std::string(reinterpret_cast<const char*>(data), size); }
    // The first byte, which some parsers read as their options (0 when empty).
    unsigned first() const { return size > 0 ? data[0] : 0u; }
    // The input's lines, each with its line end (the last may have none).
    std::vector<std::string> lines() const {
        std::vector<std::string> found;
        const std::string all = text();
        for (std::size_t at = 0; at < all.size();) {
            std::size_t end = all.find('\n', at);
            end = end == std::string::npos ? all.size() : end + 1;
            found.push_back(all.substr(at, end - at));
            at = end;
        }
        return found;
    }
};

void require(bool holds) {
    if (!holds) __builtin_trap();
}

// Lines handed to the input layer as a file or a terminal would.
class Lines : public console::LineSource {
   public:
    explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool readLine(std::string& line) override {
        if (next_ >= lines_.size()) return false;
        line = lines_[next_++];
        console::LineAssembler::finish(line);
        return true;
    }

   private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The reads the program makes of its entries, in an order the first byte
// chooses, until the input ends.
void readEntries(const Bytes& b) {
    Lines source(b.lines());
    console::InputOptions options;
    options.terminal = (b.first() & 1u) != 0;
    options.local = (b.first() & 2u) != 0 ? console::Encoding::gbk : console::Encoding::utf8;
    console::Input in(source, nullptr, options);
    unsigned order = b.first();
    try {
        for (int reads = 0; reads < 10000; ++reads) {
            order = order * 1103515245u + 12345u;
            switch ((order >> 16) % 7) {
                case 0: {
                    int value = 0;
                    if (!in.readInt(value)) in.discard();
                    break;
                }
                case 1: {
                    long long value = 0;
                    if (!in.readLongLong(value)) in.discard();
                    break;
                }
                case 2: {
                    std::string word;
                    in.readWord(word);
                    require(!word.empty() &&
                            word.find_first_of(" \t\n\v\f\r") == std::string::npos);
                    break;
                }
                case 3:
                    require(in.getChar() >= 0);
                    break;
                case 4:
                    require(in.readLine().find('\n') == std::string::npos);
                    break;
                case 5:
                    require(in.readAside().find('\n') == std::string::npos);
                    break;
                default:
                    in.discard();
                    require(in.pending().empty());
                    break;
            }
        }
    } catch (const console::EndOfInput&) {
        require(in.ended());
    }
}

// The maze file whole and in chunks of a size the first byte chooses: the
// same outcome either way.
void parseMaze(const Bytes& b) {
    const char* text = reinterpret_cast<const char*>(b.data);
    int whole[kMazeValues] = {};
    MazeParser once(whole);
    once.feed(text, b.size);
    const MazeRead first = once.finish();
    int chunked[kMazeValues] = {};
    MazeParser parts(chunked);
    const std::size_t chunk = 1 + b.first() % 7;
    for (std::size_t at = 0; at < b.size; at += chunk)
        if (!parts.feed(text + at, b.size - at < chunk ? b.size - at : chunk)) break;
    const MazeRead second = parts.finish();
    require(first.kind == second.kind && first.count == second.count);
    if (first.loaded()) require(std::memcmp(whole, chunked, sizeof whole) == 0);
    require(first.loaded() == first.reason().empty());
}

// Lines decoded as a file's, then each cut into the characters of the
// decided encoding: every byte is in exactly one character, in order.
void decodeLines(const Bytes& b) {
    console::InputOptions options;
    options.terminal = (b.first() & 1u) != 0;
    options.typed = (b.first() & 2u) != 0 ? console::Encoding::gbk : console::Encoding::utf8;
    options.local = (b.first() & 4u) != 0 ? console::Encoding::gbk : console::Encoding::utf8;
    console::LineDecoder decoder(options);
    for (std::string line : b.lines()) {
        const std::string read = line;
        decoder.take(line);
        // Only a byte-order mark at the very start is ever taken away.
        require(line == read ||
                (read.compare(0, 3, "\xEF\xBB\xBF") == 0 && line == read.substr(3)));
        std::string again;
        for (int c : console::characters(line, decoder.encoding()))
            again += console::characterBytes(c, decoder.encoding());
        require(again == line);
        console::utf8Text(line, decoder.encoding());
    }
}

// The command line, its arguments parted at NUL bytes.
void parseArguments(const Bytes& b) {
    std::vector<std::string> arguments{"sqstack"};
    const std::string all = b.text();
    for (std::size_t at = 0; at <= all.size();) {
        std::size_t end = all.find('\0', at);
        if (end == std::string::npos) end = all.size();
        arguments.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const program::CommandLine line =
        program::parseCommandLine(static_cast<int>(argv.size()), argv.data());
    require((line.action == program::CommandLine::Action::kError) != line.error.empty());
    require(!line.step || line.trace);
    require(!line.quiz || line.trace);
}

// Windows' command line, the bytes taken two at a time as UTF-16, up to the
// first NUL: its arguments are whole UTF-8, and a plain one comes back as it
// was.
void splitWindowsCommandLine(const Bytes& b) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < b.size; i += 2) {
        const char16_t unit = static_cast<char16_t>(b.data[i] | (b.data[i + 1] << 8));
        if (unit == 0) break;
        units += unit;
    }
    const std::vector<std::string> arguments = console::windows::splitCommandLine(units.c_str());
    require(!arguments.empty());
    for (const std::string& argument : arguments) {
        const std::u16string wide = console::windows::utf8ToUtf16(argument.data(), argument.size());
        require(console::windows::utf16ToUtf8(wide.data(), wide.size()) == argument);
    }
}

struct Parser {
    const char* name;
    void (*parse)(const Bytes&);
};

// Each line as the answer to a question of every form (the first byte picks
// a column count and a base): a reply in a form has a normal form that is
// itself a reply in that form, with the same normal form.
void readAnswers(const Bytes& b) {
    using teaching::AnswerForm;
    const AnswerForm forms[] = {AnswerForm::kNumber,   AnswerForm::kCharacter, AnswerForm::kDigit,
                                AnswerForm::kYesNo,    AnswerForm::kRelation,  AnswerForm::kPegs,
                                AnswerForm::kPushSkip, AnswerForm::kColumn,    AnswerForm::kWay};
    for (std::string line : b.lines()) {
        if (!line.empty() && line.back() == '\n') line.pop_back();
        for (const AnswerForm form : forms) {
            teaching::Question q;
            q.form = form;
            q.limit = form == AnswerForm::kDigit ? 2 + static_cast<int>(b.first() % 61)
                                                 : 1 + static_cast<int>(b.first() % 20);
            const std::optional<std::string> normal = teaching::normalReply(q, line);
            if (!normal) continue;
            require(!normal->empty());
            require(teaching::normalReply(q, *normal) == normal);
        }
    }
}

const Parser kParsers[] = {
    {"input", readEntries},
    {"maze file", parseMaze},
    {"line decoder", decodeLines},
    {"command line", parseArguments},
    {"Windows command line", splitWindowsCommandLine},
    {"quiz answers", readAnswers},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes{data, size};
    for (const Parser& parser : kParsers) parser.parse(bytes);
    return 0;
}
