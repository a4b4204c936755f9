/*
 * Cuts bytes into characters held as ints and turns such ints back into bytes, for UTF-8 and GBK.
 * The cutting loop takes ASCII directly, tries a multi-byte character for higher bytes, and falls
 * back to a single negative value when none is found. The way back tests the same ranges in
 * reverse, so a change to the numbering on one side must be made on the other.
 */
#include "console/characters.h"

#include <cstddef>

#include "console/console.h"
#include "console/platform/start_up.h"

namespace console {

namespace {

constexpr int kNoCharacter = 256;  // a value no character has

// Where char is signed, a byte such as 0xE2 would be negative and fail every range test; the cast
// gives 0-255.
int byteAt(const std::string& bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool inRange(int byte, int low, int high) {
    return byte >= low && byte <= high;
}

// The code point of the UTF-8 sequence at `i` and its length in `length`, or
// kNoCharacter when no whole, shortest-form sequence of a scalar value starts
// there.
int utf8At(const std::string& bytes, std::size_t i, std::size_t& length) {
    // E2 82 AC, for example: the lead gives length 3 and payload 2, then 2 * 64 + 2 = 130 and 130
    // * 64 + 0x2C = 0x20AC. C0 and C1 are not accepted as leads because they could only start
    // overlong forms.
    const int lead = byteAt(bytes, i);
    // The range of the second byte narrows where the shortest form and the
    // end of the scalar values demand it: E0 A0, ED 9F (below the
    // surrogates), F0 90, F4 8F.
    int low = 0x80;
    int high = 0xBF;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kNoCharacter;
    }
    // Checked before the loop reads ahead. The subtraction cannot wrap, as the caller keeps i
    // below the size.
    if (bytes.size() - i < length) return kNoCharacter;
    // Leaves the payload bits of the lead: mask 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
    int code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const int byte = byteAt(bytes, i + k);
        if (k == 1 ? !inRange(byte, low, high) : !inRange(byte, 0x80, 0xBF)) return kNoCharacter;
        code = (code << 6) | (byte & 0x3F);
    }
    return code;
}

bool isGbkLead(int byte) {
    return inRange(byte, 0x81, 0xFE);
}

bool isGbkTrail(int byte) {
    return inRange(byte, 0x40, 0x7E) || inRange(byte, 0x80, 0xFE);
}

// Has no one-byte form: characterBytes has already dealt with values below 0x80. 0xE9 becomes C3
// A9.
std::string utf8Bytes(int code) {
    std::string bytes;
    if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (code & 0x3F));
    return bytes;
}

}  // namespace

Encoding inputEncoding() {
    return in().encoding();
}

std::vector<int> characters(const std::string& bytes, Encoding encoding) {
    std::vector<int> result;
    result.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const int byte = byteAt(bytes, i);
        std::size_t length = 1;
        int character = byte;
        if (byte >= 0x80) {
            character = kNoCharacter;
            if (encoding == Encoding::utf8) {
                character = utf8At(bytes, i, length);
            } else if (isGbkLead(byte) && i + 1 < bytes.size() &&
                       isGbkTrail(byteAt(bytes, i + 1))) {
                // D6 D0 becomes 0xD6D0. The trail must be consumed with its lead, since a trail of
                // 40-7E would otherwise be read as an ASCII character.
                character = byte * 256 + byteAt(bytes, i + 1);
                length = 2;
            }
            if (character == kNoCharacter) {
                character = byte - 256;
                // utf8At may have set a longer length before it gave up; going back to 1 makes the
                // next round start at the very next byte.
                length = 1;
            }
        }
        result.push_back(character);
        i += length;
    }
    return result;
}

std::string characterBytes(int character, Encoding encoding) {
    // Undoes byte - 256: -1 gives the byte FF again.
    if (isStrayByte(character)) return std::string(1, static_cast<char>(character + 256));
    if (character >= 0 && character < 0x80) return std::string(1, static_cast<char>(character));
    if (encoding == Encoding::gbk) {
        const int lead = character / 256;
        const int trail = character % 256;
        if (character < 0 || !isGbkLead(lead) || !isGbkTrail(trail)) return "";
        return {static_cast<char>(lead), static_cast<char>(trail)};
    }
    if (character < 0 || character > 0x10FFFF || inRange(character, 0xD800, 0xDFFF)) return "";
    return utf8Bytes(character);
}

std::string utf8Text(const std::string& bytes, Encoding encoding) {
    return encoding == Encoding::gbk ? gbkToUtf8(bytes) : bytes;
}

}  // namespace console
