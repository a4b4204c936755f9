// The dialogue shared by the palindrome and bracket demonstrations: prompt
// for a line, judge it, and go on until the line "0" (which is judged too).
#pragma once

#include <functional>
#include <string>

// Asks with `prompt` (green, on a line of its own; the typing follows a tab)
// and calls `judge` with each line read, until the line is exactly "0".
void judgeLinesUntilZero(const char* prompt, const std::function<void(const std::string&)>& judge);
