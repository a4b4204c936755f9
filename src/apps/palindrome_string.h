// Menu item 7: tells whether typed lines read the same backwards.
#pragma once

#include <string>

#include "stack/sqstack.h"

// Whether `str` equals its own reverse, byte by byte. Clears `stack`, pushes
// every byte and compares the popped bytes with the line from its front; after
// a difference the bytes not yet popped stay on `stack`.
bool isPalindromeLine(const std::string& str, SqStack<int>& stack);

// Judges lines on the shared stack `s` until the line "0" (judged too).
void palindromeString();
