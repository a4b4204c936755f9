/*
 * Carries text between a program that works in UTF-8 and a Windows console that is read and
 * written in UTF-16, and settles encodings, colours and arguments at start-up. Output goes through
 * ConsoleSink, which holds back an unfinished character until its remaining bytes come. Input goes
 * the other way: ConsoleLineSource fills a byte buffer from the console and cuts lines from it,
 * holding back half a surrogate pair in the same manner. ConsoleColours must record the attribute
 * with start() before the window is recoloured, since handBack() restores that recorded value.
 */
#include "console/platform/windows_console.h"

#include <cerrno>

#include "console/platform/signals.h"
#include "console/platform/start_up.h"

namespace console::windows {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::uint16_t kNormalColour = 0x5F;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, and 0xF5 upwards
    // because they would pass U+10FFFF.
    if (lead < 0x80u) return 1;
    if (lead >= 0xC2u && lead <= 0xDFu) return 2;
    if (lead >= 0xE0u && lead <= 0xEFu) return 3;
    if (lead >= 0xF0u && lead <= 0xF4u) return 4;
    return 0;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

bool isGbkCodePage(unsigned codePage) {
    return codePage == 936 || codePage == 20936 || codePage == 54936;
}

// A console code page of 0 counts as having none, and the ANSI code page decides instead.
unsigned streamCodePage(unsigned consoleOutputCodePage, unsigned ansiCodePage) {
    return consoleOutputCodePage != 0 ? consoleOutputCodePage : ansiCodePage;
}

OutputOptions decideOutput(const StartUp& startUp) {
    OutputOptions options;
    options.terminal = startUp.outputIsConsole;
    // A console has no TERM of its own; one set to "dumb" is still honoured.
    const char* term = startUp.term;
    if (startUp.outputIsConsole && term == nullptr) term = "console";
    options.colours =
        coloursWanted(startUp.noColor, startUp.cliColorForce, term, startUp.outputIsConsole);
    // GBK is chosen only for redirected output. A console gets its text as UTF-16, so its code
    // page does not matter there.
    options.gbk =
        !startUp.outputIsConsole &&
        isGbkCodePage(streamCodePage(startUp.consoleOutputCodePage, startUp.ansiCodePage));
    return options;
}

InputOptions decideInput(const StartUp& startUp) {
    InputOptions input;
    input.terminal = startUp.inputIsConsole;
    // Follows the decision for output, so it is GBK only while output is redirected and the
    // stream's code page is a GBK one.
    input.typed = decideOutput(startUp).gbk ? Encoding::gbk : Encoding::utf8;
    // A file saved as "ANSI" (Notepad's name for it) is in the system's code
    // page, whatever chcp set the console to.
    input.local = isGbkCodePage(startUp.ansiCodePage) ? Encoding::gbk : Encoding::utf8;
    return input;
}

std::u16string utf8ToUtf16(const char* bytes, std::size_t n) {
    std::u16string out;
    // Enough for any input: a four-byte sequence becomes two units, and a malformed byte becomes
    // one.
    out.reserve(n);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    while (i < n) {
        const std::size_t length = sequenceLength(b[i]);
        char32_t c = kReplacement;
        // A malformed sequence uses up only its first byte, so decoding picks up again at the very
        // next one. The bytes E2 82 41 give two replacement characters and then "A"; skipping all
        // three would lose the letter.
        std::size_t used = 1;
        if (length == 1) {
            c = b[i];
        } else if (length > 1 && i + length <= n) {
            // Keeps the payload bits of the lead byte: for length 3 the mask is 0xFF >> 4 = 0x0F,
            // for length 2 it is 0x1F.
            char32_t value = b[i] & (0xFFu >> (length + 1));
            bool ok = true;
            for (std::size_t k = 1; k < length && ok; ++k) {
                ok = isContinuation(b[i + k]);
                value = (value << 6) | (b[i + k] & 0x3Fu);
            }
            // No overlong forms, no surrogates, nothing beyond U+10FFFF.
            static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
            // The table is indexed by length. E0 80 80 decodes to 0, which is below 0x800 and so
            // is refused as overlong; ED A0 80 decodes to 0xD800 and is refused as a surrogate.
            if (ok && value >= kSmallest[length] && value <= 0x10FFFF &&
                !(value >= 0xD800 && value <= 0xDFFF)) {
                c = value;
                used = length;
            }
        }
        i += used;
        // Beyond the 16-bit range a character takes a surrogate pair. U+1F600 leaves 0xF600, whose
        // upper bits 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* units, std::size_t n) {
    std::string out;
    // A single unit needs at most three bytes, and a pair needs four for its two units.
    out.reserve(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        char32_t c = units[i];
        if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // The low half is already used, so the loop must step over it; otherwise it would come
            // out again as a replacement character.
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Returns how many bytes can be decoded now without splitting a character at the end. For 61 E2 82
// the lead byte E2 is found two from the end but needs three bytes, so the answer is 1. Malformed
// tails are not held back: they count as whole, and utf8ToUtf16 replaces them.
std::size_t wholeUtf8Prefix(const char* bytes, std::size_t n) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // Looks back over at most three continuation bytes for the lead byte.
    for (std::size_t back = 1; back <= 4 && back <= n; ++back) {
        const unsigned char byte = b[n - back];
        if (isContinuation(byte)) continue;
        const std::size_t length = sequenceLength(byte);
        return length > back ? n - back : n;
    }
    return n;
}

std::vector<std::string> splitCommandLine(const char16_t* line) {
    std::vector<std::string> arguments;
    // A null line gives no arguments at all; any other line, even an empty one, gives at least the
    // program's name.
    if (line == nullptr) return arguments;
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    const char16_t* p = line;
    // The program's name: no backslash rules, quotes only around it.
    std::u16string name;
    if (*p == u'"') {
        for (++p; *p != u'\0' && *p != u'"'; ++p) name += *p;
        if (*p == u'"') ++p;
    }
    // Text that directly follows the closing quote still belongs to the name, up to the next
    // blank.
    for (; *p != u'\0' && !blank(*p); ++p) name += *p;
    arguments.push_back(utf16ToUtf8(name.data(), name.size()));
    for (;;) {
        while (blank(*p)) ++p;
        if (*p == u'\0') return arguments;
        std::u16string argument;
        bool quoted = false;
        // Blanks end an argument only outside quotes, so an unclosed quote runs to the end of the
        // line. A bare pair of quotes still yields an empty argument.
        while (*p != u'\0' && (quoted || !blank(*p))) {
            if (*p == u'\\') {
                std::size_t backslashes = 0;
                while (*p == u'\\') {
                    ++backslashes;
                    ++p;
                }
                // Backslashes are special only in front of a quote, where each two make one. Three
                // and a quote give one backslash and a literal quote; two and a quote give one
                // backslash, and the quote is left for the next turn to open or close quoting.
                if (*p == u'"') {
                    argument.append(backslashes / 2, u'\\');
                    if (backslashes % 2 == 1) {
                        argument += u'"';
                        ++p;
                    }
                } else {
                    argument.append(backslashes, u'\\');
                }
            } else if (*p == u'"') {
                // Inside quotes a doubled quote stands for one literal quote, and quoting goes on.
                // Reading p[1] stays in bounds because the line ends in a null.
                if (quoted && p[1] == u'"') {
                    argument += u'"';
                    p += 2;
                } else {
                    quoted = !quoted;
                    ++p;
                }
            } else {
                argument += *p++;
            }
        }
        arguments.push_back(utf16ToUtf8(argument.data(), argument.size()));
    }
}

bool cutAtEndOfInput(std::string& line) {
    const std::size_t at = line.find('\x1a');
    if (at == std::string::npos) return false;
    line.erase(at);
    return true;
}

// ---- ConsoleSink --------------------------------------------------------------

void ConsoleSink::write(const char* bytes, std::size_t n) {
    std::string text;
    // Puts the tail kept from the last call in front of the new bytes: E2 in one call and 82 AC in
    // the next print as one character. The joined text must live to the end of the function, as
    // bytes now points into it.
    if (!cutShort_.empty()) {
        text = cutShort_;
        text.append(bytes, n);
        bytes = text.data();
        n = text.size();
    }
    const std::size_t whole = wholeUtf8Prefix(bytes, n);
    const std::u16string wide = utf8ToUtf16(bytes, whole);
    std::string rest(bytes + whole, n - whole);
    // When everything was held back there is nothing to write. The new tail is stored only after
    // the write succeeds, so a throw leaves cutShort_ as it was.
    if (!wide.empty() && !console_.write(wide.data(), wide.size())) throw OutputError(EIO);
    cutShort_ = std::move(rest);
}

void ConsoleSink::eraseLineAboveNative() {
    Console::Buffer info;
    // Without a row above the cursor, or with too few columns to blank, nothing is touched.
    if (!console_.bufferInfo(info) || info.cursorRow == 0 || info.columns < 2) return;
    const std::size_t row = info.cursorRow - 1;
    console_.setCursor(0, row);
    // Blanks up to the row's last cell but one, so that the cursor stays on
    // the row.
    const std::u16string blanks(info.columns - 1, u' ');
    console_.write(blanks.data(), blanks.size());
    console_.setCursor(0, row);
}

void ConsoleSink::setNativeAttribute(unsigned attribute) {
    colours_.set(static_cast<std::uint16_t>(attribute & 0xFFFFu));
}

// ---- ConsoleColours -------------------------------------------------------------

void ConsoleColours::start() {
    Console::Buffer buffer;
    // If the console cannot be queried, the attribute held so far stays in place.
    if (console_.bufferInfo(buffer)) startAttribute_.store(buffer.attribute);
}

void ConsoleColours::recolourWindow() {
    Console::Buffer buffer;
    if (console_.bufferInfo(buffer)) {
        // Colours the cells already on screen, while setAttribute below covers text written later.
        // The flag tells handBack() that cells need repainting too.
        console_.fillAttribute(kNormalColour, 0, buffer.columns * buffer.rows);
        recoloured_.store(true);
    }
    console_.setAttribute(kNormalColour);
}

void ConsoleColours::handBack() noexcept {
    const std::uint16_t attribute = startAttribute_.load();
    try {
        Console::Buffer buffer;
        // Everything before the cursor is the program's text, or what the
        // console showed before it; everything from the cursor on is what
        // the next program will write on.
        if (recoloured_.load() && console_.bufferInfo(buffer)) {
            const std::size_t cells = buffer.columns * buffer.rows;
            // Cells are counted row by row: with 80 columns and 25 rows, a cursor at row 10,
            // column 5 is cell 805, and the remaining 1195 cells are repainted.
            const std::size_t cursor = buffer.cursorRow * buffer.columns + buffer.cursorColumn;
            if (cursor < cells) console_.fillAttribute(attribute, cursor, cells - cursor);
        }
        console_.setAttribute(attribute);
    } catch (...) {
        // A way out goes on whatever the console does.
    }
}

// ---- measuring a character --------------------------------------------------------

std::size_t measureCells(Console& console, const std::u16string& glyph) {
    // Measures by writing the glyph and seeing how far the cursor moved. A result of 0 means the
    // width could not be told, as when fewer than three columns are left in the row.
    Console::Buffer before;
    // Room for two cells and one more, so that the glyph cannot wrap.
    if (!console.bufferInfo(before) || before.cursorColumn + 3 > before.columns) return 0;
    if (!console.write(glyph.data(), glyph.size())) return 0;
    Console::Buffer after;
    std::size_t cells = 0;
    if (console.bufferInfo(after) && after.cursorRow == before.cursorRow &&
        after.cursorColumn > before.cursorColumn && after.cursorColumn - before.cursorColumn <= 2)
        cells = after.cursorColumn - before.cursorColumn;
    // The cells it took (two when that is not known) blank again.
    console.setCursor(before.cursorColumn, before.cursorRow);
    const std::u16string blanks(cells != 0 ? cells : 2, u' ');
    console.write(blanks.data(), blanks.size());
    console.setCursor(before.cursorColumn, before.cursorRow);
    return cells;
}

bool wideGlyphs(Console& console) {
    // An unknown width (0) counts as narrow.
    return measureCells(console, u"\u25A0") == 2;
}

// ---- ConsoleLineSource ----------------------------------------------------------

bool ConsoleLineSource::readLine(std::string& line) {
    line.clear();
    for (;;) {
        // Buffered bytes are used up before ended_ is looked at, and a line may be pieced together
        // over several fills, as line is cleared only on entry.
        if (pos_ < bytes_.size()) {
            bool complete = false;
            pos_ += LineAssembler::take(line, bytes_.data() + pos_, bytes_.size() - pos_, complete);
            if (complete) {
                LineAssembler::finish(line);
                // Ctrl+Z ends the input for good and drops whatever is buffered after it. Text
                // before it on the line is still returned once; the next call then finds ended_
                // set and returns false.
                if (cutAtEndOfInput(line)) {
                    ended_ = true;
                    bytes_.clear();
                    pos_ = 0;
                    return !line.empty();
                }
                return true;
            }
            continue;
        }
        if (ended_) return !line.empty();
        fill();
    }
}

void ConsoleLineSource::dropTypeAhead() {
    console_.dropTypeAhead();
    bytes_.clear();
    pos_ = 0;
    // The held half belongs to the dropped input and would otherwise be joined to the next text
    // read.
    highSurrogate_ = 0;
}

void ConsoleLineSource::fill() {
    bytes_.clear();
    pos_ = 0;
    char16_t buffer[4096];
    for (;;) {
        if (takeInterrupt()) throw Interrupted();
        std::size_t got = 0;
        // A high surrogate held from the last read takes the first slot and the new text goes
        // after it, so that the pair is converted together.
        const std::size_t start = highSurrogate_ != 0 ? 1 : 0;
        buffer[0] = highSurrogate_;
        switch (console_.read(buffer + start, sizeof buffer / sizeof buffer[0] - start, got)) {
            case Console::Read::kInterrupted:
                continue;  // the loop's first check throws
            case Console::Read::kEnded:
                ended_ = true;
                return;
            case Console::Read::kText:
                break;
        }
        // Reads again with highSurrogate_ still held, since it is cleared only once new text has
        // come.
        if (got == 0) continue;
        std::size_t n = start + got;
        highSurrogate_ = 0;
        // A pair split between two reads would turn into two replacement characters, so a trailing
        // high half waits for the next read. If it was the only unit, n becomes 0 and the loop
        // reads on.
        if (isHighSurrogate(buffer[n - 1])) highSurrogate_ = buffer[--n];
        if (n == 0) continue;
        bytes_ = utf16ToUtf8(buffer, n);
        if (gbk_) bytes_ = utf8ToGbk(bytes_);
        return;
    }
}

}  // namespace console::windows
