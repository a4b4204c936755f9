// The trace of the line-judging demonstrations (palindromes, brackets): each
// typed line is a run, its steps numbered from 1, then the step at which the
// verdict came. Characters are those of console::characters, shown as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/characters.h"
#include "stack/sqstack.h"
#include "teaching/text_width.h"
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
        typed_.clear();
        run_.emplace(visit_, teaching::title(title_, console::utf8Text(line, encoding_)),
                     std::initializer_list<teaching::Shot>{characters(stack)},
                     [&](teaching::JsonWriter& json) {
                         typed_ = console::characters(line, encoding_);
                         json.key("line").beginArray();
                         for (int c : typed_) json.value(eventText(c));
                         json.endArray();
                     });
        // The characters again for the questions' pictures, unless the
        // run's fields had them: only while a view follows the run.
        if (typed_.empty() && run_->followed()) typed_ = console::characters(line, encoding_);
        if (!stack.empty()) run_->event("clear", [](teaching::Event& e) { e.stack("s"); });
        // The stack emptied is the state the first question finds.
        run_->beginStep();
    }
    bool running() const { return run_.has_value(); }
    // Whether a view takes the line's steps (else its run is only started
    // and ended).
    bool followed() const { return run_ && run_->followed(); }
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
        return characters(stack.begin(), static_cast<std::size_t>(stack.size()));
    }
    teaching::Shot characters(const int* first, std::size_t size) const {
        return teaching::Shot(
            "s", first, size, [this](int c) { return character(c); },
            [this](teaching::JsonWriter& json, int c) { json.value(eventText(c)); });
    }

    // A question's picture: the stack as the step finds it (`before`, from
    // the bottom), and the line with the character at `index` (from 0)
    // marked.
    std::vector<std::string> picture(const std::vector<int>& before, std::size_t index) const {
        const int width = visit_.screen().lineWidth();
        std::vector<std::string> lines = {
            teaching::stackPicture("s", characters(before.data(), before.size()), width)};
        // The line's characters, a blank between them; as many around the
        // marked one as the screen has room for.
        const std::string lead = teaching::say(teaching::Word::kLine, "");
        const int leadWidth = teaching::displayWidth(lead, false);
        std::size_t first = 0;
        std::size_t last = typed_.size();
        const auto widthOf = [&](std::size_t from, std::size_t to) {
            int w = 0;
            for (std::size_t k = from; k < to; ++k)
                w += teaching::displayWidth(character(typed_[k]), false) + 1;
            return w;
        };
        while (leadWidth + widthOf(first, last) + 8 > width && last - first > 1) {
            if (index - first > last - 1 - index)
                ++first;
            else
                --last;
        }
        std::string text = lead + (first > 0 ? "... " : "");
        int at = teaching::displayWidth(text, false);
        for (std::size_t k = first; k < last; ++k) {
            if (k == index) at = teaching::displayWidth(text, false);
            text += character(typed_[k]) + (k + 1 < last ? " " : "");
        }
        if (last < typed_.size()) text += " ...";
        lines.push_back(text);
        lines.push_back(std::string(static_cast<std::size_t>(at), ' ') + "^ " +
                        teaching::say(teaching::Word::kLineAt, index + 1));
        return lines;
    }
    const teaching::Visit& visit() const { return visit_; }

   private:
    teaching::Visit visit_;
    teaching::Word title_;
    console::Encoding encoding_ = console::Encoding::utf8;
    std::optional<teaching::Run> run_;
    std::vector<int> typed_;  // the line's characters
    int steps_ = 0;
};
