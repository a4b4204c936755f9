#include "teaching/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/utf8.h"

namespace teaching {


namespace {

// Whether each byte goes into a JSON string as it is: printable ASCII but
// the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int b = 0x20; b < 0x7F; ++b) plain[static_cast<std::size_t>(b)] = b != '"' && b != '\\';
    return plain;
}();

// How many bytes from `p` on (at most `size`) go into a JSON string as they
// are: printable ASCII but the quote and the backslash. Eight at a time
// while all eight do.
std::size_t plainBytes(const unsigned char* p, std::size_t size) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    // Whether a byte of `v` is zero.
    const auto anyZero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v = 0;
        std::memcpy(&v, p + i, sizeof v);
        // A byte below 0x20, or from 0x80 on, or a quote, a backslash, DEL.
        if ((((v - kOnes * 0x20) | v) & kHighs) != 0 || anyZero(v ^ (kOnes * '"')) ||
            anyZero(v ^ (kOnes * '\\')) || anyZero(v ^ (kOnes * 0x7F)))
            break;
    }
    while (i < size && kPlain[p[i]]) ++i;
    return i;
}

// `text` escaped for a JSON string, handed to `put(chars, n)` piece by
// piece.
template <typename Put>
void escape(const char* text, std::size_t size, const Put& put) {
    static const char kHex[] = "0123456789abcdef";
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < size) {
        // A run that needs no escape goes in at once: printable ASCII and
        // whole UTF-8 characters.
        std::size_t end = i;
        for (;;) {
            end += plainBytes(p + end, size - end);
            if (end == size || p[end] < 0x80) break;
            // A character of three bytes from U+1000 to U+CFFF (the common
            // case: CJK) needs no further look; the others are asked about.
            std::size_t n = 0;
            if (p[end] >= 0xE1 && p[end] <= 0xEC && size - end >= 3 &&
                (p[end + 1] & 0xC0) == 0x80 && (p[end + 2] & 0xC0) == 0x80)
                n = 3;
            else
                n = console::utf8Length(p + end, size - end);
            if (n == 0) break;
            end += n;
        }
        if (end > i) {
            put(text + i, end - i);
            i = end;
            continue;
        }
        const unsigned char b = p[i++];
        char escaped[6] = {'\\', static_cast<char>(b)};
        std::size_t n = 2;
        if (b == '"' || b == '\\') {
        } else if (b == '\n') {
            escaped[1] = 'n';
        } else if (b == '\t') {
            escaped[1] = 't';
        } else if (b == '\r') {
            escaped[1] = 'r';
        } else if (b < 0x20 || b == 0x7F) {
            std::memcpy(escaped + 1, "u00", 3);
            escaped[4] = kHex[b >> 4];
            escaped[5] = kHex[b & 0x0F];
            n = 6;
        } else {
            // A byte of no character: the text \xhh (its backslash escaped).
            std::memcpy(escaped + 1, "\\x", 2);
            escaped[3] = kHex[b >> 4];
            escaped[4] = kHex[b & 0x0F];
            n = 5;
        }
        put(escaped, n);
    }
}

}  // namespace

void appendJsonString(std::string& out, const char* text, std::size_t size) {
    escape(text, size, [&out](const char* chars, std::size_t n) { out.append(chars, n); });
}

void appendJsonString(std::string& out, const std::string& text) {
    appendJsonString(out, text.data(), text.size());
}

JsonWriter& JsonWriter::operator=(const JsonWriter& other) {
    if (this == &other) return *this;
    clear();
    put(other.data_.get(), other.size_);
    written_ = other.written_;
    afterKey_ = other.afterKey_;
    return *this;
}

void JsonWriter::reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    const std::size_t capacity = std::max(bytes, 2 * capacity_);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void JsonWriter::value(std::size_t v) {
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    put(digits, static_cast<std::size_t>(end - digits));
}

void JsonWriter::value(double v) {
    if (std::isnan(v)) {
        value("nan");
        return;
    }
    if (std::isinf(v)) {
        value(v < 0 ? "-inf" : "inf");
        return;
    }
    separate();
    // The shortest of 15 or 17 significant digits that reads back as `v`.
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15g", v);
    if (std::strtod(digits, nullptr) != v) std::snprintf(digits, sizeof digits, "%.17g", v);
    put(digits, std::strlen(digits));
}

void JsonWriter::value(bool v) {
    separate();
    if (v)
        put("true", 4);
    else
        put("false", 5);
}

void JsonWriter::value(const std::string& v) {
    string(v.data(), v.size());
}

void JsonWriter::value(const char* v) {
    string(v, std::strlen(v));
}

void JsonWriter::string(const char* chars, std::size_t size) {
    separate();
    put('"');
    escape(chars, size, [this](const char* piece, std::size_t n) { put(piece, n); });
    put('"');
}

void JsonWriter::null() {
    separate();
    put("null", 4);
}

void JsonWriter::clear() {
    size_ = 0;
    written_.clear();
    afterKey_ = false;
}

namespace {

// Where the string that starts at `at` (its opening quote) ends: just past
// its closing quote, or the text's end.
std::size_t afterString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // Steps over the escaped character as well, so that an escaped quote does not end the
        // string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// Where the value that starts at `at` ends: past a string, past the bracket
// that closes an object or array, or at the comma or bracket after a number,
// truth value or null.
std::size_t afterValue(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    if (text[at] == '"') return afterString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        std::size_t i = at;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                // Strings are jumped whole, so a bracket inside one does not change the depth.
                i = afterString(text, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return i + 1;
            ++i;
        }
        return text.size();
    }
    std::size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
    return i;
}

}  // namespace

// The views point into the caller's text, which must outlive them. Text that does not start with a
// brace gives no members, and a malformed key ends the walk with the members found so far.
std::vector<JsonMember> jsonMembers(std::string_view json) {
    std::vector<JsonMember> members;
    if (json.empty() || json[0] != '{') return members;
    std::size_t i = 1;
    while (i < json.size() && json[i] == '"') {
        const std::size_t keyEnd = afterString(json, i);
        if (keyEnd >= json.size() || json[keyEnd] != ':') break;
        const std::size_t valueEnd = afterValue(json, keyEnd + 1);
        // In {"a":1,"b":2} the first key starts at 1 and keyEnd is 4, so the key is the one byte
        // at 2; the value runs from 5 to valueEnd 6, where the comma is.
        members.push_back(
            {json.substr(i + 1, keyEnd - i - 2), json.substr(keyEnd + 1, valueEnd - keyEnd - 1)});
        i = valueEnd;
        if (i < json.size() && json[i] == ',') ++i;
    }
    return members;
}

}  // namespace teaching
