// Menu item 7: tells whether typed lines read the same backwards.
#pragma once

#include <cstddef>
#include <string>

#include "stack/sqstack.h"

// Told about each step of isPalindromeLine, with the stack as the step left it.
class PalindromeObserver {
   public:
    // The byte `c` of the line pushed.
    virtual void pushed(char c, const SqStack<int>& stack) = 0;
    // The byte `popped` compared with `expected`, the line's byte at `position`
    // (from 0).
    virtual void compared(char popped, std::size_t position, char expected,
                          const SqStack<int>& stack) = 0;

   protected:
    ~PalindromeObserver() = default;
};

// Whether `str` equals its own reverse, byte by byte. Clears `stack`, pushes
// every byte and compares the popped bytes with the line from its front; after
// a difference the bytes not yet popped stay on `stack`. `observer`, when
// given, hears of every push and comparison.
bool isPalindromeLine(const std::string& str, SqStack<int>& stack,
                      PalindromeObserver* observer = nullptr);

// Judges lines on the shared stack `s` until the line "0" (judged too).
void palindromeString();
