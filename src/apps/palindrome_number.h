// Menu item 9: lists the bases from 2 to 62 in which a number's digits read
// the same backwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether `str` reads the same backwards, byte by byte; "" is a palindrome.
bool isPalindrom(std::string str);

// A base in which a number is a palindrome, with the number's digits there.
struct PalindromeBase {
    int base;
    std::string digits;
};
// Every base from 2 to 62, in increasing order, in which `number` (>= 0,
// written whole in 64 bits) is a palindrome. 0 is the digit 0 everywhere.
// `examined(base, digits, palindrome)`, when given, is told of every base.
std::vector<PalindromeBase> palindromeBases(
    long long number, const std::function<void(int, const std::string&, bool)>& examined = nullptr);

// Examines numbers until 888 (examined too).
void palindromeNumber();
