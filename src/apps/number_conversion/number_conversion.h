// Menu item 8: converts a number between two bases from 2 to 62.
#pragma once

#include <string>

#include "apps/number_conversion/exact_conversion.h"

class ConversionObserver;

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

// The value of a word of accepted digits, taken once: as the sum of its terms
// digit x srcBase^position in 64 bits when every term fits 32 bits, exactly
// otherwise.
class WordValue {
   public:
    WordValue(const std::string& numStr, int srcBase);
    // The same, telling `observer` of every step.
    WordValue(const std::string& numStr, int srcBase, ConversionObserver& observer);
    // The value in decimal ("0" for zero).
    std::string decimal() const;
    // The digits in base `objBase` (2-62), "0" for zero, found by repeated
    // division (zero takes one).
    std::string digits(int objBase) const;
    // The same, telling `observer` of every division.
    std::string digits(int objBase, ConversionObserver& observer) const;

   private:
    template <typename Observer>
    void sum(const std::string& numStr, int srcBase, Observer& observer);

    bool exact_;
    long long value_ = 0;  // when not exact_
    ExactNumber number_;   // when exact_ (zero otherwise)
};

// The value of `numStr` in decimal and its digits in base `objBase` ("0" for
// zero). Exact for every length. The dialogue computes the same through
// WordValue as it traces; this pure form is what the tests hold it to.
struct Conversion {
    std::string decimal;
    std::string digits;
};
Conversion convertNumber(const std::string& numStr, int srcBase, int objBase);

// The dialogue: reads the two bases and a number, prints its value and digits.
void NumberConversion();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& numberConversionDemonstration();
