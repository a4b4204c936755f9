// The trace of the line-judging demonstrations (palindromes, brackets): the
// steps of each line numbered from 1, then the step at which the verdict came.
// Characters are those of console::characters, shown as typed.
#pragma once

#include <string>

#include "console/characters.h"
#include "console/trace.h"
#include "stack/sqstack.h"

class LineTrace {
   public:
    explicit LineTrace(console::Encoding encoding) : encoding_(encoding) {}

    bool on() const { return trace_.on(); }
    // A line was just typed: its steps count from 1 and start on a fresh line.
    void startLine() {
        steps_ = 0;
        trace_.afterEntry();
    }
    // One numbered step: "N. " and what `describe()` returns.
    template <typename Describe>
    void step(Describe&& describe) {
        ++steps_;
        trace_.step([&] { return std::to_string(steps_) + ". " + describe(); });
    }
    // The step of a character `c` read and pushed, with the stack after it.
    void pushed(int c, const SqStack<int>& stack) {
        step([&] { return "read " + character(c) + ": push  " + characters(stack); });
    }
    // "verdict at step N: " and `text`, N being the last step of the line.
    void verdict(const std::string& text) {
        trace_.step([&] { return "verdict at step " + std::to_string(steps_) + ": " + text; });
    }
    void finish() { trace_.finish(); }

    // A character as the trace shows it.
    std::string character(int c) const { return console::traceCharacter(c, encoding_); }
    // A stack of characters as the trace shows it: "[( [ )]".
    std::string characters(const SqStack<int>& stack) const {
        return console::stackText(stack, [this](int v) { return character(v); });
    }

   private:
    console::Trace trace_;
    console::Encoding encoding_;
    int steps_ = 0;
};
