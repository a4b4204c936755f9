// A small writer of JSON text: objects, arrays, strings, numbers and truth
// values appended to one string, with the commas and the escaping done here.
// Strings are taken as UTF-8; a byte that starts or continues no valid
// character is written as the four characters \xhh, so the text stays valid.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace teaching {

class JsonWriter {
   public:
    JsonWriter() = default;
    JsonWriter(const JsonWriter& other) { *this = other; }
    JsonWriter& operator=(const JsonWriter& other);
    JsonWriter(JsonWriter&&) noexcept = default;
    JsonWriter& operator=(JsonWriter&&) noexcept = default;

    void beginObject() {
        separate();
        put('{');
        written_.push_back(false);
    }
    void endObject() {
        put('}');
        written_.pop_back();
    }
    void beginArray() {
        separate();
        put('[');
        written_.push_back(false);
    }
    void endArray() {
        put(']');
        written_.pop_back();
    }
    // The key of the next value in the object being written: a name of the
    // program's own, which needs no escaping. (Inline, so that a literal's
    // length is known where it is written.)
    JsonWriter& key(const char* name) {
        separate();
        put('"');
        put(name, std::strlen(name));
        put("\":", 2);
        afterKey_ = true;
        return *this;
    }
    // A string value that is a name of the program's own (an event's kind,
    // a stack's name), which needs no escaping.
    void name(const char* name) {
        separate();
        put('"');
        put(name, std::strlen(name));
        put('"');
    }

    void value(long long v) {
        separate();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        put(digits, static_cast<std::size_t>(end - digits));
    }
    void value(int v) { value(static_cast<long long>(v)); }
    void value(unsigned v) { value(static_cast<long long>(v)); }
    void value(std::size_t v);
    // A number; infinities and NaN as the strings "inf", "-inf", "nan".
    void value(double v);
    void value(bool v);
    void value(const std::string& v);
    void value(const char* v);
    // A one-character string.
    void character(char c) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') {
            string(&c, 1);
            return;
        }
        separate();
        const char quoted[] = {'"', c, '"'};
        put(quoted, sizeof quoted);
    }
    void null();

    std::string_view text() const { return std::string_view(data_.get(), size_); }
    void clear();
    // Room for `bytes` of text without growing.
    void reserve(std::size_t bytes);

   private:
    // The comma before a value, unless it is the first of its object or
    // array or follows its key.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!written_.empty()) {
            if (written_.back()) put(',');
            written_.back() = true;
        }
    }
    void string(const char* chars, std::size_t size);
    // Appends to the text (escaping is the caller's).
    void put(char c) {
        if (size_ == capacity_) reserve(size_ + 1);
        data_[size_++] = c;
    }
    void put(const char* chars, std::size_t n) {
        // Nothing to copy (the buffer may not be there yet: memcpy must not
        // see a null pointer even for no bytes).
        if (n == 0) return;
        if (capacity_ - size_ < n) reserve(size_ + n);
        std::memcpy(data_.get() + size_, chars, n);
        size_ += n;
    }

    // The text: `size_` bytes written of `capacity_`.
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // One entry per open object or array: whether a value was written in it.
    std::vector<char> written_;
    bool afterKey_ = false;
};

// One member of a JSON object as written: its key without the quotes (as
// the text holds it, escapes and all) and its value's text.
struct JsonMember {
    std::string_view key;
    std::string_view value;
};

// The members of the object `json`, in order, as JsonWriter writes one (no
// blanks between its parts); nested objects and arrays are values whole.
std::vector<JsonMember> jsonMembers(std::string_view json);

// `text` as the body of a JSON string (without the quotes).
void appendJsonString(std::string& out, const std::string& text);
void appendJsonString(std::string& out, const char* text, std::size_t size);

}  // namespace teaching
