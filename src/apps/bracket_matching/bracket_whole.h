// What a run of bracket matching shows as a whole, read off its events as
// they go out (each opening bracket pushed, each pair popped, the closer
// that stops the scan), never computed again: the deepest the stack gets and
// the first character that does not pair; and the questions about them,
// asked after the run's steps.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "teaching/trace.h"

class BracketWholeRun {
   public:
    // The opener `c`, the line's character `index` (from 0), pushed.
    void opened(int c, std::size_t index);
    // The top popped by the closer that pairs with it.
    void closed();
    // The closer `c` at `index` closes no top (`top`, when `hadTop`): the
    // scan stops.
    void stopped(int c, std::size_t index, bool hadTop, int top);
    // The questions about the run, after its steps; `character(c)` shows a
    // character as the trace does.
    template <typename Character>
    void ask(teaching::Run& run, const Character& character) const {
        askAbout(run, [&character](int c) { return character(c); });
    }

    std::size_t deepest() const { return deepest_; }
    // The first character that does not pair, from 1; 0 when the line pairs.
    std::size_t firstUnpaired() const;

   private:
    struct Bracket {
        int c;
        std::size_t index;
    };
    void askAbout(teaching::Run& run, const std::function<std::string(int)>& character) const;

    std::vector<Bracket> open_;  // the openers on the stack, bottom first
    std::size_t deepest_ = 0;
    std::vector<Bracket> deepestStack_;  // the stack when it was deepest
    struct Stop {
        Bracket closer;
        bool hadTop;
        int top;
    };
    std::optional<Stop> stop_;
};
