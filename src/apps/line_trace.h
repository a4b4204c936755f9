// The trace of the line-judging demonstrations (palindromes, brackets): the
// steps of each line numbered from 1, then the step at which the verdict came.
#pragma once

#include <string>

#include "console/trace.h"
#include "stack/sqstack.h"

// A stack of bytes (held as ints) as the trace shows it: "[( [ )]".
inline std::string byteStack(const SqStack<int>& stack) {
    return console::stackText(stack,
                              [](int v) { return console::traceChar(static_cast<char>(v)); });
}

class LineTrace {
   public:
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
    // The step of a byte `c` read and pushed, with the stack after it.
    void pushed(char c, const SqStack<int>& stack) {
        step([&] { return "read " + console::traceChar(c) + ": push  " + byteStack(stack); });
    }
    // "verdict at step N: " and `text`, N being the last step of the line.
    void verdict(const std::string& text) {
        trace_.step([&] { return "verdict at step " + std::to_string(steps_) + ": " + text; });
    }
    void finish() { trace_.finish(); }

   private:
    console::Trace trace_;
    int steps_ = 0;
};
