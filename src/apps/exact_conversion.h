// Number conversion without limits: digit strings of any length, converted
// exactly between bases 2 and 62 with arbitrary-precision arithmetic.
#pragma once

#include <string>

// The digits of the number `numStr` (digits of base `srcBase`) in base
// `objBase`, most significant first, without leading zeros; empty for zero.
// Both bases lie in 2-62; characters that are no digit count as 0.
std::string convertExact(const std::string& numStr, int srcBase, int objBase);
