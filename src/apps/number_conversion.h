// Menu item 8: converts a number between two bases from 2 to 62.
#pragma once

#include <string>

// The ending of the rejection line for the character `ch` in a number of base
// `srcBase` (2-62): ". " or ".  " (codes between the digit groups), or
// nullptr when `ch` is a digit of that base. Bytes above 127 count as
// negative codes.
const char* rejectionEnding(char ch, int srcBase);
// The stem of the rejection line for base `srcBase`, up to its highest digit.
const char* rejectionStem(int srcBase);

// Whether every term digit x srcBase^position of `numStr` (accepted digits)
// fits a 32-bit signed integer; a digit 0 makes a term 0.
bool termsFit32(const std::string& numStr, int srcBase);

// The value of `numStr` in decimal and its digits in base `objBase` (empty
// for zero). Exact for every length.
struct Conversion {
    std::string decimal;
    std::string digits;
};
Conversion convertNumber(const std::string& numStr, int srcBase, int objBase);

// The dialogue: reads the two bases and a number, prints its value and digits.
void NumberConversion();
