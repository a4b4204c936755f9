/*
 * Turns bytes, typed characters, numbers and long lines into short printable text; the functions
 * keep no state, and shownCharacter falls back on shownByte for whatever must appear as hex.
 */
#include "teaching/shown.h"

#include <cstddef>
#include <cstdio>

namespace teaching {

std::string shownByte(char c) {
    if (c == '\n') return "\\n";
    const auto byte = static_cast<unsigned char>(c);
    // A blank (32) fails this test as well, so it comes out as \x20.
    if (byte > 32 && byte < 127) return std::string(1, c);
    // Four characters such as \x7f and the terminating null.
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

std::string shownCharacter(int character, console::Encoding encoding) {
    // Most characters of a typed line: printable ASCII, shown as itself.
    if (character > 32 && character < 127) return std::string(1, static_cast<char>(character));
    const std::string bytes = console::characterBytes(character, encoding);
    const bool c1Control =
        encoding == console::Encoding::utf8 && character >= 0x80 && character <= 0x9F;
    // A C1 control is two bytes in UTF-8, so size alone would let it through: U+0085 becomes
    // \xc2\x85.
    if (bytes.size() != 1 && !c1Control) return console::utf8Text(bytes, encoding);
    std::string text;
    for (char byte : bytes) text += shownByte(byte);
    return text;
}

std::string numberText(long long v) {
    return std::to_string(v);
}

std::string numberText(double v) {
    char text[40];
    // Six significant digits: 1234567.0 gives 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string abridgedNumber(const std::string& digits) {
    constexpr std::size_t kWhole = 24;
    constexpr std::size_t kKept = 10;
    // Past this check the two ends cannot overlap: 25 digits become 10 + 3 + 10 characters.
    if (digits.size() <= kWhole) return digits;
    return digits.substr(0, kKept) + "..." + digits.substr(digits.size() - kKept);
}

std::string abridgedLine(const std::string& line) {
    constexpr std::size_t kWhole = 40;
    constexpr std::size_t kKept = 30;
    // The byte where each character starts (a byte that continues none is
    // counted as one of its own).
    std::size_t characters = 0;
    std::size_t cut = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        // Remembers where the 31st character starts, so the cut never splits one; it is used only
        // if a 41st turns up.
        if (characters == kKept) cut = i;
        if (++characters > kWhole) return line.substr(0, cut) + "...";
    }
    return line;
}

}  // namespace teaching
