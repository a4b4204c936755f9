// Menu item 7: tells whether typed lines read the same backwards.
#pragma once

#include <cstddef>
#include <string>

#include "console/characters.h"
#include "stack/sqstack.h"

// Told about each step of isPalindromeLine, with the stack as the step left
// it. Characters are ints as console::characters holds them.
class PalindromeObserver {
   public:
    // The character `c` of the line pushed.
    virtual void pushed(int /*c*/, const SqStack<int>& /*stack*/) {}
    // The character `popped` compared with `expected`, the line's character at
    // `position` (from 0).
    virtual void compared(int /*popped*/, std::size_t /*position*/, int /*expected*/,
                          const SqStack<int>& /*stack*/) {}

   protected:
    ~PalindromeObserver() = default;
};

// Whether `str` equals its own reverse, character by character of
// `encoding` (a byte that is part of no character counts as one). Clears
// `stack`, pushes every character and compares the popped characters with the
// line from its front; after a difference the characters not yet popped stay
// on `stack`.
bool isPalindromeLine(const std::string& str, console::Encoding encoding, SqStack<int>& stack);
// The same, telling `observer` of every push and comparison.
bool isPalindromeLine(const std::string& str, console::Encoding encoding, SqStack<int>& stack,
                      PalindromeObserver& observer);

// Judges lines on the shared stack `s` until the line "0" (judged too).
void palindromeString();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& palindromeStringDemonstration();
