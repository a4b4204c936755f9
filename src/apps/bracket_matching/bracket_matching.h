// Menu item 10: tells whether the brackets of typed lines pair up.
#pragma once

#include <cstddef>
#include <string>

#include "console/characters.h"
#include "stack/sqstack.h"

// Told about each step of bracketsMatch, with the stack as the step left it.
// Characters are ints as console::characters holds them.
class BracketObserver {
   public:
    // The bracket `c` at `index` (its position among the line's characters,
    // from 0) is the one the next step is about.
    virtual void at(std::size_t /*index*/, int /*c*/) {}
    // The opener `c` pushed.
    virtual void pushed(int /*c*/, const SqStack<int>& /*stack*/) {}
    // The closer `c` closes the top `opener`, which was popped.
    virtual void matched(int /*c*/, int /*opener*/, const SqStack<int>& /*stack*/) {}
    // The closer `c` met an empty stack (`hadTop` false) or a top `top` it does
    // not close: it was pushed and the scan stops.
    virtual void stray(int /*c*/, bool /*hadTop*/, int /*top*/, const SqStack<int>& /*stack*/) {}

   protected:
    ~BracketObserver() = default;
};

// Whether the (), [] and {} in `str` are properly paired and nested; other
// characters of `encoding` (such as a GBK character whose second byte is a
// bracket's byte) are ignored. Clears `stack` and scans with it; the scan
// stops at the first closer that matches no opener, which is left on `stack`.
bool bracketsMatch(const std::string& str, console::Encoding encoding, SqStack<int>& stack);
// The same, telling `observer` of every bracket's step.
bool bracketsMatch(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
                   BracketObserver& observer);

// Judges lines on the shared stack `s` until the line "0" (judged too).
void BracketMatching();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& bracketMatchingDemonstration();
