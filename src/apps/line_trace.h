// The trace of the line-judging demonstrations (palindromes, brackets): each
// typed line is a run, its steps numbered from 1, then the step at which the
// verdict came. Characters are those of console::characters, shown as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/characters.h"
#include "console/trace.h"
#include "stack/sqstack.h"

class LineTrace {
   public:
    // `item`: the menu item; `what`: the first word of each run's title.
    LineTrace(int item, const char* what, console::Encoding encoding)
        : trace_(item), what_(what), encoding_(encoding) {}

    bool on() const { return trace_.on(); }
    // A line was just typed: a run begins, its steps count from 1 and start on
    // a fresh line. The judge empties `stack` first.
    void startLine(const std::string& line, const SqStack<int>& stack) {
        steps_ = 0;
        trace_.afterEntry();
        if (!trace_.on()) return;
        const std::vector<int> typed = console::characters(line, encoding_);
        run_.emplace(trace_, std::string(what_) + " " + utf8(line),
                     std::initializer_list<console::Shot>{characters(stack)},
                     [&](console::JsonWriter& json) {
                         json.key("line").beginArray();
                         for (int c : typed) json.value(eventText(c));
                         json.endArray();
                     });
        if (!stack.empty()) {
            const int* none = nullptr;
            run_->event("clear", [&](console::Event& e) { e.stack(characters(none, 0)); });
        }
    }
    // One numbered step of kind `kind`: `fill(Event&)` gives its fields, and
    // `words` ("read m: push") its line with the stack after it.
    template <typename Fill>
    void step(const char* kind, const std::string& words, const SqStack<int>& stack, Fill&& fill) {
        ++steps_;
        run_->step(kind, [&](console::Event& e) {
            e.stack(characters(stack));
            fill(e);
            e.line(std::to_string(steps_) + ". " + words, characters(stack));
        });
    }
    // The step of a character `c` at `index` read and pushed.
    void pushed(int c, std::size_t index, const SqStack<int>& stack) {
        step("push", "read " + character(c) + ": push", stack,
             [&](console::Event& e) { e.field("value", eventText(c)).field("index", index); });
    }
    // "verdict at step N: " and `text`, N being the last step of the line;
    // the run is over.
    void verdict(const std::string& text) {
        if (!run_) return;
        run_->step("note", [&](console::Event& e) {
            e.line("verdict at step " + std::to_string(steps_) + ": " + text);
        });
        run_->done();
        run_.reset();
    }

    // A character as the trace shows it.
    std::string character(int c) const { return console::traceCharacter(c, encoding_); }
    // A character as an event holds it: a one-character UTF-8 string, a byte
    // of no character as the text \xhh.
    std::string eventText(int c) const {
        if (c == '\n') return "\n";
        if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
        return utf8(character(c));
    }
    // A stack of characters.
    console::Shot characters(const int* first, int size) const {
        return console::Shot(
            "s", first, static_cast<std::size_t>(size), [this](int c) { return character(c); },
            [this](console::JsonWriter& json, int c) { json.value(eventText(c)); });
    }
    console::Shot characters(const SqStack<int>& stack) const {
        return characters(stack.begin(), stack.size());
    }

   private:
    // Text typed in the input's encoding, as UTF-8 for the events.
    std::string utf8(const std::string& text) const { return console::utf8Text(text, encoding_); }

    console::Trace trace_;
    const char* what_;
    console::Encoding encoding_;
    std::optional<console::TraceRun> run_;
    int steps_ = 0;
};
