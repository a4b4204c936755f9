// Menu item 9: lists the bases from 2 to 62 in which a number's digits read
// the same backwards.
#pragma once

#include <string>
#include <vector>

// Whether `str` reads the same backwards, byte by byte; "" is a palindrome.
bool isPalindrom(std::string str);

// A base in which a number is a palindrome, with the number's digits there.
struct PalindromeBase {
    int base;
    std::string digits;
};
// Told of every base palindromeBases examines.
class BaseObserver {
   public:
    // `number` is `digits` in `base`, which is a palindrome or not.
    virtual void examined(int /*base*/, const std::string& /*digits*/, bool /*palindrome*/) {}

   protected:
    ~BaseObserver() = default;
};

// Every base from 2 to 62, in increasing order, in which `number` (>= 0,
// written whole in 64 bits) is a palindrome. 0 is the digit 0 everywhere.
std::vector<PalindromeBase> palindromeBases(long long number);
// The same, telling `observer` of every base.
std::vector<PalindromeBase> palindromeBases(long long number, BaseObserver& observer);

// Examines numbers until 888 (examined too).
void palindromeNumber();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& palindromeNumbersDemonstration();
