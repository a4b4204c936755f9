/*
 * Builds the lines of a code listing and answers questions about them by scanning their text. The
 * small builders make code or comment lines, a Listing holds them numbered from 1, and the
 * scanners cut out a statement or condition, or tell whether a line holds a statement. Line
 * numbers passed in must lie within the listing, since at() does not check them; a result of 0
 * means no line was found.
 */
#include "teaching/code.h"

#include <cstring>
#include <utility>

#include "console/console.h"
#include "teaching/json.h"

namespace teaching {

// The line keeps the pointers and copies no characters, so text and tag must outlive the listing,
// as string literals do.
CodeLine code(const char* text, const char* tag) {
    CodeLine line{text};
    line.tag = tag;
    return line;
}

CodeLine also(const char* text) {
    CodeLine line{text};
    line.also = true;
    return line;
}

CodeLine untraced(const char* text) {
    CodeLine line{text};
    line.untraced = true;
    return line;
}

CodeLine comment(int indent, const char* english, const char* chinese) {
    // The indents of the listings' blocks, each a string that lives as long
    // as the program.
    static const char kBlanks[] = "                                ";
    const int most = static_cast<int>(sizeof kBlanks) - 1;
    // Points into the tail of the blanks, so that exactly `indent` of them remain before the
    // terminator; a larger indent is cut to `most`. The indent must not be negative.
    CodeLine line{kBlanks + (most - (indent < most ? indent : most))};
    // A non-null english is what makes comment() true, so it is required even when chinese is
    // given.
    line.english = english;
    line.chinese = chinese;
    return line;
}

Listing::Listing(const char* name, std::vector<CodeLine> lines)
    : name_(name), lines_(std::move(lines)) {}

// The first match wins, so a tag should be unique within its listing. Check for 0 before handing
// the result to at().
int Listing::line(const char* tag) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].tag != nullptr && std::strcmp(lines_[i].tag, tag) == 0)
            return static_cast<int>(i + 1);
    return 0;
}

namespace {

// Falls back to English when a comment has no Chinese words.
const char* wordsIn(const CodeLine& line, console::Language language) {
    return language == console::Language::kChinese && line.chinese != nullptr ? line.chinese
                                                                              : line.english;
}

std::string trimmed(const char* text) {
    std::string s = text;
    const std::size_t first = s.find_first_not_of(' ');
    // A text of blanks alone has no first character to cut from; a comment line's code ends here
    // and gives "".
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string Listing::text(int number, console::Language language) const {
    const CodeLine& line = at(number);
    if (!line.comment()) return line.code;
    return std::string(line.code) + "// " + wordsIn(line, language);
}

std::string Listing::text(int number) const {
    return text(number, console::menuLanguage());
}

std::string Listing::statement(int number) const {
    return trimmed(at(number).code);
}

// Semicolons in parentheses or quotes do not end the statement: "for (i = 0; i < n; ++i) s += i; t
// = s;" gives everything up to "s += i;".
std::string Listing::firstStatement(int number) const {
    const std::string line = statement(number);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            // Steps over the escaped character, so the quote in '\'' does not close the literal
            // early.
            if (c == '\\' && i + 1 < line.size())
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ';' && depth == 0) {
            return line.substr(0, i + 1);
        }
    }
    return line;
}

std::string Listing::condition(int number) const {
    const std::string line = statement(number);
    // Keywords are tried in this order, not by position: a line with both a while and an if yields
    // the if's condition.
    for (const char* keyword : {"if", "while", "switch"}) {
        std::size_t at = 0;
        while ((at = line.find(keyword, at)) != std::string::npos) {
            const std::size_t end = at + std::strlen(keyword);
            // Rejects a keyword that is the tail of a longer name, while still accepting "else if"
            // and "}while".
            const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == '}';
            std::size_t open = end;
            while (open < line.size() && line[open] == ' ') ++open;
            if (starts && open < line.size() && line[open] == '(') {
                // The condition: what the parenthesis after the keyword holds.
                int depth = 0;
                for (std::size_t i = open; i < line.size(); ++i) {
                    if (line[i] == '(') ++depth;
                    // Depth returns to 0 at the matching parenthesis, so "if (a == (b + c))
                    // return;" gives "a == (b + c)". If it closes on a later line, the search goes
                    // on and may end with the whole statement.
                    if (line[i] == ')' && --depth == 0) return line.substr(open + 1, i - open - 1);
                }
            }
            at = end;
        }
    }
    return line;
}

bool holdsStatement(const Listing& listing, int number) {
    // The blocks open at each point, each a function's body (or a block in
    // one) or not (the members of a type).
    std::vector<bool> blocks;
    int parentheses = 0;
    for (int n = 1; n <= number; ++n) {
        const CodeLine& line = listing.at(n);
        // A comment line also skips the return below, so asking about one ends in false.
        if (line.comment()) continue;
        const char* text = line.code;
        bool statement = false;
        char quote = 0;
        for (std::size_t i = 0; text[i] != '\0'; ++i) {
            const char c = text[i];
            if (quote != 0) {
                if (c == '\\' && text[i + 1] != '\0')
                    ++i;
                else if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++parentheses;
            } else if (c == ')') {
                if (parentheses > 0) --parentheses;
            } else if (c == '{') {
                // A block in a function's body, or a body opened by a head
                // with its parameters; anything else opens no code.
                const bool code = (!blocks.empty() && blocks.back()) ||
                                  (blocks.empty() && std::strchr(text, '(') != nullptr);
                blocks.push_back(code);
            } else if (c == '}') {
                if (!blocks.empty()) blocks.pop_back();
            } else if (c == ';' && parentheses == 0 && !blocks.empty() && blocks.back()) {
                // Set at the semicolon, so "void f() { g(); }" still counts after its block has
                // closed.
                statement = true;
            }
        }
        if (n == number) return statement;
    }
    return false;
}

int stepLineOf(const Listing& listing, int number) {
    for (int n = number; n >= 1; --n) {
        const CodeLine& line = listing.at(n);
        if (!line.comment() && !line.also && !line.untraced) return n;
    }
    return 0;
}

void writeListing(JsonWriter& json, const Listing& listing) {
    json.beginArray();
    for (int n = 1; n <= listing.size(); ++n) {
        const CodeLine& line = listing.at(n);
        json.beginObject();
        if (line.comment()) {
            json.key("comment").beginObject();
            // Every language in the table gets a key, since text() always has words to fall back
            // on.
            for (const console::LanguageRow& row : console::kLanguageTable)
                json.key(row.tag).value(listing.text(n, row.language));
            json.endObject();
        } else {
            json.key("code").value(line.code);
            // The flags are written only when true, so a reader must take a missing key as false.
            if (line.also) json.key("also").value(true);
            if (line.untraced) json.key("untraced").value(true);
        }
        json.endObject();
    }
    json.endArray();
}

}  // namespace teaching
