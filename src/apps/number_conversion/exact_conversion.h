// Number conversion without limits: digit strings of any length, converted
// exactly between bases 2 and 62 with arbitrary-precision arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ConversionObserver;

// The digits of the number `numStr` (digits of base `srcBase`) in base
// `objBase`, most significant first, without leading zeros; "0" for zero.
// Both bases lie in 2-62; characters that are no digit count as 0. (The
// pure form of ExactNumber, which the tests hold to NS_Trans.)
std::string convertExact(const std::string& numStr, int srcBase, int objBase);

// A digit string taken once and written in any number of bases.
class ExactNumber {
   public:
    // `numStr` in base `srcBase` (2-62); characters that are no digit count as 0.
    ExactNumber(const std::string& numStr, int srcBase);
    // The same, built digit by digit (value x srcBase + digit) while
    // `observer` shows the steps, each one told to it.
    ExactNumber(const std::string& numStr, int srcBase, ConversionObserver& observer);
    // The digits in base `base` (2-62) without leading zeros; "0" for zero.
    std::string digits(int base) const;
    // The same, found one division at a time while `observer` shows the
    // steps, each one told to it.
    std::string digits(int base, ConversionObserver& observer) const;

   private:
    std::vector<std::uint32_t> limbs_;  // least significant first, no zero on top
};
