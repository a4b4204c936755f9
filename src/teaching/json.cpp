/*
 * Builds JSON text by appending to one string, and reads such text back by finding where each
 * member begins and ends, without decoding it. Each key or value first passes through separate,
 * which decides on the comma from shared state: a stack with one entry per open container, and a
 * flag set by key. Calls must therefore nest, each begin closed by its own end and each key
 * followed by one value.
 */
#include "teaching/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/utf8.h"

namespace teaching {


void appendJsonString(std::string& out, const char* text, std::size_t size) {
    static const char kHex[] = "0123456789abcdef";
    // As signed chars, bytes from 0x80 up would be negative and pass for control characters below
    // 0x20.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < size) {
        // A run of printable ASCII that needs no escape goes in at once.
        std::size_t end = i;
        while (end < size && p[end] >= 0x20 && p[end] < 0x7F && p[end] != '"' && p[end] != '\\')
            ++end;
        if (end > i) {
            out.append(text + i, end - i);
            i = end;
            continue;
        }
        const unsigned char b = p[i];
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
            ++i;
        } else if (b == '\n') {
            out += "\\n";
            ++i;
        } else if (b == '\t') {
            out += "\\t";
            ++i;
        } else if (b == '\r') {
            out += "\\r";
            ++i;
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\u00";
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
            ++i;
        } else if (const std::size_t n = console::utf8Length(p + i, size - i); n > 0) {
            out.append(text + i, n);
            i += n;
        } else {
            // The backslash is itself escaped, so that a reader gets four plain characters: a
            // stray byte 0xFF is written as \\xff and reads back as \xff.
            out += "\\\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
            ++i;
        }
    }
}

void appendJsonString(std::string& out, const std::string& text) {
    appendJsonString(out, text.data(), text.size());
}

// A value after its key takes no comma, since key has already dealt with it; the flag is used up
// here. Otherwise the innermost entry tells whether something came before: in an array, 1 finds
// false and 2 finds true, which gives 1,2. With no container open there is no comma.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!written_.empty()) {
        if (written_.back()) text_ += ',';
        written_.back() = true;
    }
}

void JsonWriter::beginObject() {
    separate();
    text_ += '{';
    // Pushed after separate, which has to mark the enclosing container's entry and not this new
    // one.
    written_.push_back(false);
}

void JsonWriter::endObject() {
    text_ += '}';
    // Needs an open container, as popping an empty vector is undefined. The parent's entry was
    // marked when this one began.
    written_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    text_ += '[';
    written_.push_back(false);
}

void JsonWriter::endArray() {
    text_ += ']';
    written_.pop_back();
}

JsonWriter& JsonWriter::key(const char* name) {
    separate();
    // "name": in one piece (keys are short).
    char quoted[64];
    const std::size_t n = std::strlen(name);
    // The quotes and the colon take three bytes, so names of up to 61 bytes fit the buffer.
    if (n + 3 <= sizeof quoted) {
        quoted[0] = '"';
        std::memcpy(quoted + 1, name, n);
        quoted[n + 1] = '"';
        quoted[n + 2] = ':';
        text_.append(quoted, n + 3);
    } else {
        text_ += '"';
        text_.append(name, n);
        text_ += "\":";
    }
    afterKey_ = true;
    return *this;
}

void JsonWriter::value(long long v) {
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
}

void JsonWriter::value(std::size_t v) {
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
}

void JsonWriter::value(double v) {
    if (std::isnan(v)) {
        // Handed on before separate is called here: the string path calls it too, and a second
        // call would add a stray comma.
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
    // 0.1 survives 15 digits, but the sum 0.1 + 0.2 prints as 0.3, which reads back as another
    // double, so it is printed again as 0.30000000000000004.
    if (std::strtod(digits, nullptr) != v) std::snprintf(digits, sizeof digits, "%.17g", v);
    text_ += digits;
}

void JsonWriter::value(bool v) {
    separate();
    text_ += v ? "true" : "false";
}

void JsonWriter::value(const std::string& v) {
    string(v.data(), v.size());
}

void JsonWriter::value(const char* v) {
    string(v, std::strlen(v));
}

void JsonWriter::string(const char* chars, std::size_t size) {
    separate();
    text_ += '"';
    appendJsonString(text_, chars, size);
    text_ += '"';
}

void JsonWriter::character(char c) {
    string(&c, 1);
}

void JsonWriter::null() {
    separate();
    text_ += "null";
}

void JsonWriter::clear() {
    text_.clear();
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
