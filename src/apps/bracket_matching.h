// Menu item 10: tells whether the brackets of typed lines pair up.
#pragma once

#include <string>

#include "stack/sqstack.h"

// Whether the (), [] and {} in `str` are properly paired and nested; other
// bytes are ignored. Clears `stack` and scans with it; the scan stops at the
// first closer that matches no opener, which is left on `stack`.
bool bracketsMatch(const std::string& str, SqStack<int>& stack);

// Judges lines on the shared stack `s` until the line "0" (judged too).
void BracketMatching();
