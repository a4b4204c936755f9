// The trace of the line-judging demonstrations (palindromes, brackets): each
// typed line is a run, its steps numbered from 1, then the step at which the
// verdict came. Characters are those of console::characters, shown as typed.
// Each step names its line of the demonstration's code: the emptying of the
// stack its "clear", a push its "push" (or the line the judge says the next
// push is on), the growth of the array the line of the push that needed it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/line_words.h"
#include "console/characters.h"
#include "stack/sqstack.h"
#include "teaching/code.h"
#include "teaching/picture.h"
#include "teaching/trace.h"

class LineTrace : public StackGrowthObserver {
   public:
    // `item`: the menu item; `title(line)`: each run's title.
    using TitleOf = teaching::Title (*)(const std::string& line);
    LineTrace(int item, TitleOf title, const teaching::Listing& code)
        : visit_(item),
          title_(title),
          code_(code),
          clearLine_(code.line("clear")),
          pushLine_(code.line("push")),
          pushingAt_(pushLine_) {}
    ~LineTrace() { unwatch(); }
    LineTrace(const LineTrace&) = delete;
    LineTrace& operator=(const LineTrace&) = delete;

    bool on() const { return visit_.on(); }
    // A line was just typed, in `encoding`: a run begins, its steps count
    // from 1 and start on a fresh line. The judge empties `stack` first; each
    // growth of its array while the line is judged is a step of the run.
    void startLine(const std::string& line, console::Encoding encoding, SqStack<int>& stack) {
        steps_ = 0;
        encoding_ = encoding;
        visit_.afterEntry();
        if (!visit_.on()) return;
        typed_.clear();
        run_.emplace(visit_, title_(teaching::abridgedLine(console::utf8Text(line, encoding_))),
                     std::initializer_list<teaching::Shot>{characters(stack)},
                     [&](teaching::JsonWriter& json) {
                         typed_ = console::characters(line, encoding_);
                         json.key("line").beginArray();
                         for (int c : typed_) json.value(eventText(c));
                         json.endArray();
                         json.key("capacity").beginObject();
                         json.key("s").value(stack.capacity());
                         json.endObject();
                     },
                     &code_);
        // The characters again for the questions' pictures, unless the
        // run's fields had them: only while a view follows the run.
        if (typed_.empty() && run_->followed()) typed_ = console::characters(line, encoding_);
        if (!stack.empty())
            run_->event("clear", [this](teaching::Event& e) { e.stack("s").code(clearLine_); });
        // Its growths are steps only while a view follows the run.
        if (run_->followed()) {
            watched_ = &stack;
            stack.setGrowthObserver(this);
        }
        // The stack emptied is the state the first question finds.
        run_->beginStep();
    }
    // The array behind the stack grew: a step without a number of its own.
    void grew(int oldCapacity, int newCapacity, int copied) override {
        if (!run_) return;
        run_->step("grow", [&](teaching::Event& e) {
            e.stack("s").field("from", oldCapacity).field("to", newCapacity);
            e.field("copied", copied).code(pushingAt_);
            e.line(teaching::say(LineWord::kGrow, oldCapacity, newCapacity, copied));
        });
    }
    // The next push is the one of line `line` of the code (a growth before
    // it names that line); pushes are on the "push" line until told.
    void pushingAt(int line) { pushingAt_ = line; }
    int line(const char* tag) const { return code_.line(tag); }
    bool running() const { return run_.has_value(); }
    // Whether a view takes the line's steps (else its run is only started
    // and ended).
    bool followed() const { return run_ && run_->followed(); }
    // Whether a view asks about the line's run as a whole, after its steps.
    bool asksAboutRun() const { return run_ && run_->wantsRunQuestions(); }
    // One numbered step of kind `kind`: `fill(Event&)` gives its fields, and
    // `words` ("read m: push") its line with the stack after it.
    template <typename Fill>
    void step(const char* kind, const std::string& words, const SqStack<int>& stack, Fill&& fill) {
        ++steps_;
        run_->step(kind, [&](teaching::Event& e) {
            e.stack("s");
            fill(e);
            e.line(teaching::say(LineWord::kStepNumber, steps_, words), characters(stack));
        });
    }
    // The step of a character `c` at `index` read and pushed.
    void pushed(int c, std::size_t index, const SqStack<int>& stack) {
        step("push", teaching::say(LineWord::kReadPush, character(c)), stack,
             [&](teaching::Event& e) {
                 e.field("value", eventText(c)).field("index", index).code(pushLine_);
             });
    }
    // "verdict at step N: " and `text`, N being the last step of the line,
    // which is on line `line` of the code; then `aboutRun(Run&)`, when
    // given, asks about the run as a whole; the run is over.
    void verdict(const std::string& text, int line,
                 const std::function<void(teaching::Run&)>& aboutRun = nullptr) {
        unwatch();
        if (!run_) return;
        run_->step("note", [&](teaching::Event& e) {
            e.code(line).line(teaching::say(LineWord::kVerdictAt, steps_, text));
        });
        if (aboutRun) aboutRun(*run_);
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

    // A question's picture: the stack as the step finds it (the first
    // `kept` elements of `stack`, then `top` when there is one), and the
    // line with the character at `index` (from 0) marked.
    std::vector<std::string> picture(const SqStack<int>& stack, std::size_t kept,
                                     std::optional<int> top, std::size_t index) const {
        const int* first = stack.begin();
        const auto shown = teaching::Shot::ofParts(
            "s", kept + (top ? 1 : 0), [this, first, kept, top](std::string& out, std::size_t i) {
                out += character(i < kept ? first[i] : *top);
            });
        std::vector<std::string> lines = {teaching::stackPicture(visit_, "s", shown)};
        for (std::string& line : teaching::markedLine(
                 visit_, teaching::say(LineWord::kLine, ""), typed_.size(),
                 [this](std::size_t k) { return character(typed_[k]); }, index,
                 teaching::say(LineWord::kLineAt, index + 1)))
            lines.push_back(std::move(line));
        return lines;
    }
    const teaching::Visit& visit() const { return visit_; }

   private:
    void unwatch() {
        if (watched_ != nullptr) watched_->setGrowthObserver(nullptr);
        watched_ = nullptr;
    }

    teaching::Visit visit_;
    SqStack<int>* watched_ = nullptr;
    TitleOf title_;
    const teaching::Listing& code_;
    int clearLine_;
    int pushLine_;
    int pushingAt_;
    console::Encoding encoding_ = console::Encoding::utf8;
    std::optional<teaching::Run> run_;
    std::vector<int> typed_;  // the line's characters
    int steps_ = 0;
};
