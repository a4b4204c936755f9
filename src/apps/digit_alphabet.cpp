/*
 * Turns characters into digit values and back with fixed offsets between character codes; the
 * convert functions add a notice for input out of range, and digitsInBase, which NS_Trans calls,
 * writes its digits through convertToChar.
 */
#include "apps/digit_alphabet.h"

#include <cstdint>

#include "console/console.h"

using console::endl;

int digitValue(char ch) {
    // 'a' has code 97 and gives 10; 'A' has 65 and gives 36.
    if (ch >= 'a' && ch <= 'z') return ch - 87;
    if (ch >= 'A' && ch <= 'Z') return ch - 29;
    if (ch >= '0' && ch <= '9') return ch - 48;
    return -1;
}

char digitChar(int value) {
    if (value >= 10 && value <= 35) return static_cast<char>(value + 87);
    if (value >= 36 && value <= 61) return static_cast<char>(value + 29);
    if (value >= 0 && value <= 9) return static_cast<char>(value + 48);
    return '#';
}

int convertToDec(char ch) {
    const int value = digitValue(ch);
    if (value < 0) console::out() << "\n\tInvalid Input." << endl;
    return value;
}

char convertToChar(int decNum) {
    if (decNum < 0 || decNum > 61)
        console::out() << "\n\tInvalid. It cannot be represented by a character." << endl;
    return digitChar(decNum);
}

long pow(int x, int y) {
    // Unsigned arithmetic wraps where a signed product would overflow.
    std::uint32_t product = 1;
    for (int i = 0; i < y; ++i) product *= static_cast<std::uint32_t>(x);
    const long long wide = product;
    // Reads the upper half of the unsigned range as negative: pow(2, 31) gives 2147483648,
    // returned as -2147483648.
    return static_cast<long>(product > 0x7FFFFFFFu ? wide - 4294967296LL : wide);
}

std::string NS_Trans(int objBase, long long decNum) {
    return digitsInBase(objBase, decNum, [](long long, long long, int, const std::string&) {});
}
