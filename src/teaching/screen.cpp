#include "teaching/screen.h"

#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/platform/platform.h"
#include "console/platform/start_up.h"
#include "teaching/text_width.h"
#include "teaching/words.h"

namespace teaching {

namespace {

// The line in the trace's colour from its bar on: the tab before it and the
// line end after it in the normal colour, so that neither the indent nor a
// line that scrolls in takes the trace's background.
void write(console::Output& output, const std::string& utf8, int indent) {
    output << "\t";
    setTraceColour();
    output << "  | " << std::string(static_cast<std::size_t>(indent), ' ')
           << (output.gbk() ? console::utf8ToGbk(utf8) : utf8);
    setWhiteon5f();
    output << console::endl;
}

// The length in bytes of the UTF-8 character at `i` (a stray byte alone).
std::size_t characterLength(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    return i + n <= s.size() ? n : 1;
}

}  // namespace

std::vector<std::string> wrapLine(const std::string& text, int width, int indent,
                                  std::size_t whole) {
    std::vector<std::string> lines;
    std::string line;
    int used = 0;
    const auto room = [&]() { return lines.empty() ? width : width - indent; };
    const auto next = [&]() {
        lines.push_back(line);
        line.clear();
        used = 0;
    };
    const int markWidth = displayWidth(Screen::kContinued);
    std::size_t i = 0;
    while (i < text.size()) {
        // The next word and the blanks before it.
        const std::size_t start = i;
        while (i < text.size() && text[i] == ' ') ++i;
        const std::string blanks = text.substr(start, i - start);
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        const std::string word = text.substr(i, end - i);
        const std::size_t wordStart = i;
        i = end;
        const int blankWidth = static_cast<int>(blanks.size());
        const int wordWidth = displayWidth(word);
        if (wordStart == whole && used > 0) {
            // The rest goes whole to a line of its own when it fits one but
            // not what is left of this one.
            const std::string_view rest = std::string_view(text).substr(wordStart);
            const int restWidth = displayWidth(rest);
            if (used + blankWidth + restWidth > room() && restWidth <= width - indent) {
                next();
                line = std::string(rest);
                used = restWidth;
                break;
            }
        }
        if (used + blankWidth + wordWidth <= room()) {
            line += blanks + word;
            used += blankWidth + wordWidth;
            continue;
        }
        // A lone "?" keeps the start of what follows on its line.
        const bool loneMark = line == "?";
        if (used > 0 && wordWidth <= width - indent && !loneMark) {
            // The word goes to the next line, without the blanks before it.
            next();
            line = word;
            used = wordWidth;
            continue;
        }
        // Wider than a line: cut at the line's end, marked.
        if (used > 0 && used + blankWidth + 1 + markWidth > room()) next();
        // The blanks before the word stay, unless it starts a continuation.
        if (used > 0 || (lines.empty() && line.empty())) {
            line += blanks;
            used += blankWidth;
        }
        std::size_t k = 0;
        while (k < word.size()) {
            const std::size_t n = characterLength(word, k);
            const std::string character = word.substr(k, n);
            const int w = displayWidth(character);
            const bool last = k + n == word.size();
            if (used + w + (last ? 0 : markWidth) > room() && used > 0) {
                line += Screen::kContinued;
                next();
            }
            line += character;
            used += w;
            k += n;
        }
    }
    lines.push_back(line);
    return lines;
}

Screen::Screen() {
    const int columns = console::platform::terminalColumns();
    const int window = columns > 80 ? (columns < kWidestWindow ? columns : kWidestWindow) : 80;
    lineWidth_ = window - 8 - 4 - console::platform::rowEndMargin();
}

void Screen::begin() {
    console::Output& output = console::out();
    if (breakPending_) {
        output << "\n";
        breakPending_ = false;
    }
    if (!headed_) {
        // The heading goes before the mark, so that the mark is on the step's
        // own line.
        headed_ = true;
        write(output, teaching::text(Word::kHeading), 0);
    }
}

void Screen::showCode(int number, const std::string& code, bool marked) {
    begin();
    console::Output& output = console::out();
    std::string digits = std::to_string(number);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
    if (marked) digits[0] = '>';
    const std::vector<std::string> lines =
        wrapLine(code, codeWidth(), Screen::kContinuationIndent);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string text = (k == 0 ? digits : std::string("   ")) + " " + kCodeBar + " ";
        if (k > 0) text.append(static_cast<std::size_t>(Screen::kContinuationIndent), ' ');
        text += lines[k];
        output << "\t";
        if (marked)
            setTraceColour();
        else
            setCodeColour();
        output << (output.gbk() ? console::utf8ToGbk(text) : text);
        setWhiteon5f();
        output << console::endl;
    }
}

void Screen::show(const std::string& text, const std::string& mark, std::size_t whole) {
    console::Output& output = console::out();
    begin();
    if (!mark.empty()) output.write(mark.data(), mark.size());
    const std::vector<std::string> lines =
        wrapLine(text, lineWidth_, Screen::kContinuationIndent, whole);
    for (std::size_t k = 0; k < lines.size(); ++k)
        write(output, lines[k], k == 0 ? 0 : Screen::kContinuationIndent);
}

}  // namespace teaching
