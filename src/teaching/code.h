// A demonstration's algorithm as short C, in the style of the course's
// textbook (Push(S, e), Pop(S, &e), hanoi(n, a, b, c)): a listing of lines,
// each a line of code or a comment of its own in each language. The trace's
// events name the line they ran (from 1); the console shows it beside the
// step (--code), the page lights it. Each listing is data in its
// demonstration's folder, reached from the demonstration's descriptor.
#pragma once

#include <string>
#include <vector>

#include "console/platform/language.h"

namespace teaching {

struct CodeLine {
    // The line's C with its indent; of a comment line, the indent alone.
    const char* code;
    // A comment line's words in each language (null on a line of code).
    const char* english = nullptr;
    const char* chinese = nullptr;
    // The name the trace finds the line by (null: none).
    const char* tag = nullptr;
    // The line runs as part of the step of the line of code above it (the
    // rest of a statement, or what follows it in the same step): no event
    // names it, a page lights it with that line.
    bool also = false;
    // A statement no step of the trace stands for: a path that no traced run
    // takes (a pop of an empty stack, which the dialogue answers before any
    // run), or the end of a search that finds nothing.
    bool untraced = false;

    bool comment() const { return english != nullptr; }
};

// A line of code, found by `tag` when it has one.
CodeLine code(const char* text, const char* tag = nullptr);
// The rest of the step of the line above.
CodeLine also(const char* text);
// A statement no step stands for.
CodeLine untraced(const char* text);
// A comment of its own line, `indent` blanks in, in each language.
CodeLine comment(int indent, const char* english, const char* chinese);

class Listing {
   public:
    // `name`: a short fixed name, unique among all listings ("push",
    // "hanoi"), as the events give it.
    Listing(const char* name, std::vector<CodeLine> lines);

    const char* name() const { return name_; }
    int size() const { return static_cast<int>(lines_.size()); }
    // Line `number` (from 1 to size()).
    const CodeLine& at(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }
    const std::vector<CodeLine>& lines() const { return lines_; }
    // The number of the line tagged `tag`; 0 when none is.
    int line(const char* tag) const;
    // Line `number` as it is shown in `language` (a comment's words after
    // "// "), or in the menu's language.
    std::string text(int number, console::Language language) const;
    std::string text(int number) const;
    // What a reason quotes of line `number`: its code without the indent,
    // and of a line that tests (if, while, switch) its condition alone.
    std::string condition(int number) const;
    std::string statement(int number) const;
    // The first statement of line `number`, its ";" included (the line
    // when it has none).
    std::string firstStatement(int number) const;

   private:
    const char* name_;
    std::vector<CodeLine> lines_;
};

// Whether line `number` of `listing` holds a statement: a line of code in a
// function's body with a ";" outside parentheses, character literals and
// strings (a loop's head holds none; the declarations of a type are no
// function's body).
bool holdsStatement(const Listing& listing, int number);

// The step of line `number`: the first line of code at or above it that is
// neither `also` nor `untraced` (the line an event names for it).
int stepLineOf(const Listing& listing, int number);

class JsonWriter;

// The listing's lines as a JSON array, for a page: {"code": ...} for a line
// of code (with "also": true, "untraced": true where they are), {"comment":
// {"zh": ..., "en": ...}} for a comment as each language shows it, its
// indent and "// " included.
void writeListing(JsonWriter& json, const Listing& listing);

}  // namespace teaching
