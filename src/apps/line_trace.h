// The trace of the line-judging demonstrations (palindromes, brackets): each
// typed line is a run, its steps numbered from 1, then the step at which the
// verdict came.
#pragma once

#include <optional>
#include <string>

#include "console/trace.h"
#include "stack/sqstack.h"

class LineTrace {
   public:
    // `item`: the menu item; `what`: the first word of each run's title.
    LineTrace(int item, const char* what) : trace_(item), what_(what) {}

    bool on() const { return trace_.on(); }
    // A line was just typed: a run begins, its steps count from 1 and start on
    // a fresh line. The judge empties `stack` first.
    void startLine(const std::string& line, const SqStack<int>& stack) {
        steps_ = 0;
        trace_.afterEntry();
        if (!trace_.on()) return;
        run_.emplace(trace_, std::string(what_) + " " + line,
                     std::initializer_list<console::Shot>{characters(stack)},
                     [&line](console::JsonWriter& json) {
                         json.key("line").beginArray();
                         for (char c : line)
                             json.value(characterJson(static_cast<unsigned char>(c)));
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
             [&](console::Event& e) { e.field("value", characterJson(c)).field("index", index); });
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

    // A character as the trace shows it, and as an event holds it.
    static std::string character(int c) { return console::traceChar(static_cast<char>(c)); }
    static std::string characterJson(int c) {
        if (c == '\n' || (c >= 32 && c < 127)) return std::string(1, static_cast<char>(c));
        return character(c);
    }
    // A stack of characters.
    static console::Shot characters(const int* first, int size) {
        return console::Shot(
            "s", first, static_cast<std::size_t>(size), character,
            [](console::JsonWriter& json, int c) { json.value(characterJson(c)); });
    }
    static console::Shot characters(const SqStack<int>& stack) {
        return characters(stack.begin(), stack.size());
    }

   private:
    console::Trace trace_;
    const char* what_;
    std::optional<console::TraceRun> run_;
    int steps_ = 0;
};
