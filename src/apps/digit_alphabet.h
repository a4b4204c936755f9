// The digit alphabet of bases 2 to 62: 0-9, then a-z, then A-Z stand for the
// values 0 to 61 (lowercase before uppercase). With the integer power and the
// writing of a value in a base.
#pragma once

#include <string>

// The value of the digit `ch`, or -1 when `ch` is no digit. Prints nothing.
int digitValue(char ch);
// The digit of `value` (0-61), or '#' when there is none. Prints nothing.
char digitChar(int value);

// digitValue, but a non-digit also prints "\n\tInvalid Input.".
int convertToDec(char ch);
// digitChar, but a value outside 0-61 also prints a line saying it has no digit.
char convertToChar(int decNum);

// x to the power y (1 for y <= 0), in 32-bit two's complement arithmetic:
// a result that does not fit wraps around instead of overflowing.
long pow(int x, int y);

// The digits of `decNum` in base `objBase` (2-62), most significant first;
// "0" for 0, empty when `decNum` is negative or the base is below 2.
std::string NS_Trans(int objBase, long long decNum);

// NS_Trans that also calls onDivision(dividend, quotient, remainder, digits)
// after each division, `digits` being the digits found so far. 0 takes one
// division, which gives its digit 0.
template <typename OnDivision>
std::string digitsInBase(int objBase, long long decNum, OnDivision&& onDivision) {
    std::string strTmp;
    if (objBase < 2 || decNum < 0) return strTmp;
    do {
        const int tmp = static_cast<int>(decNum % objBase);
        strTmp.insert(strTmp.begin(), convertToChar(tmp));
        const long long dividend = decNum;
        decNum /= objBase;
        onDivision(dividend, decNum, tmp, static_cast<const std::string&>(strTmp));
    } while (decNum > 0);
    return strTmp;
}
