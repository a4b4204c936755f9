// The trace of the line-judging demonstrations (palindromes, brackets): each
// typed line is a run, its steps numbered from 1, then the step at which the
// verdict came. Characters are those of console::characters, shown as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/characters.h"
#include "stack/sqstack.h"
#include "teaching/trace.h"

class LineTrace {
   public:
    // `item`: the menu item; `title`: the words of each run's title, with
    // the line in place {1}.
    LineTrace(int item, teaching::Word title) : visit_(item), title_(title) {}

    bool on() const { return visit_.on(); }
    // A line was just typed, in `encoding`: a run begins, its steps count
    // from 1 and start on a fresh line. The judge empties `stack` first.
    void startLine(const std::string& line, console::Encoding encoding,
                   const SqStack<int>& stack) {
        steps_ = 0;
        encoding_ = encoding;
        visit_.afterEntry();
        if (!visit_.on()) return;
        const std::vector<int> typed = console::characters(line, encoding_);
        run_.emplace(visit_, teaching::title(title_, console::utf8Text(line, encoding_)),
                     std::initializer_list<teaching::Shot>{characters(stack)},
                     [&](teaching::JsonWriter& json) {
                         json.key("line").beginArray();
                         for (int c : typed) json.value(eventText(c));
                         json.endArray();
                     });
        if (!stack.empty()) run_->event("clear", [](teaching::Event& e) { e.stack("s"); });
    }
    // One numbered step of kind `kind`: `fill(Event&)` gives its fields, and
    // `words` ("read m: push") its line with the stack after it.
    template <typename Fill>
    void step(const char* kind, const std::string& words, const SqStack<int>& stack, Fill&& fill) {
        ++steps_;
        run_->step(kind, [&](teaching::Event& e) {
            e.stack("s");
            fill(e);
            e.line(teaching::say(teaching::Word::kStepNumber, steps_, words), characters(stack));
        });
    }
    // The step of a character `c` at `index` read and pushed.
    void pushed(int c, std::size_t index, const SqStack<int>& stack) {
        step("push", teaching::say(teaching::Word::kReadPush, character(c)), stack,
             [&](teaching::Event& e) { e.field("value", eventText(c)).field("index", index); });
    }
    // "verdict at step N: " and `text`, N being the last step of the line;
    // the run is over.
    void verdict(const std::string& text) {
        if (!run_) return;
        run_->step("note", [&](teaching::Event& e) {
            e.line(teaching::say(teaching::Word::kVerdictAt, steps_, text));
        });
        run_->done();
        run_.reset();
    }

    // A character as the trace shows it.
    std::string character(int c) const { return teaching::shownCharacter(c, encoding_); }
    // A character as an event holds it: a one-character UTF-8 string, a byte
    // of no character as the text \xhh.
    std::string eventText(int c) const {
        if (c == '\n') return "\n";
        if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
        return character(c);
    }
    // A stack of characters.
    teaching::Shot characters(const SqStack<int>& stack) const {
        return teaching::Shot(
            "s", stack.begin(), static_cast<std::size_t>(stack.size()),
            [this](int c) { return character(c); },
            [this](teaching::JsonWriter& json, int c) { json.value(eventText(c)); });
    }

   private:
    teaching::Visit visit_;
    teaching::Word title_;
    console::Encoding encoding_ = console::Encoding::utf8;
    std::optional<teaching::Run> run_;
    int steps_ = 0;
};
