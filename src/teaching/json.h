// A small writer of JSON text: objects, arrays, strings, numbers and truth
// values appended to one string, with the commas and the escaping done here.
// Strings are taken as UTF-8; a byte that starts or continues no valid
// character is written as the four characters \xhh, so the text stays valid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace teaching {

class JsonWriter {
   public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value in the object being written: a name of the
    // program's own, which needs no escaping.
    JsonWriter& key(const char* name);

    void value(long long v);
    void value(int v) { value(static_cast<long long>(v)); }
    void value(unsigned v) { value(static_cast<long long>(v)); }
    void value(std::size_t v);
    // A number; infinities and NaN as the strings "inf", "-inf", "nan".
    void value(double v);
    void value(bool v);
    void value(const std::string& v);
    void value(const char* v);
    // A one-character string.
    void character(char c);
    void null();

    const std::string& text() const { return text_; }
    void clear();
    // Room for `bytes` of text without growing.
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

   private:
    void separate();
    void string(const char* chars, std::size_t size);

    std::string text_;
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
