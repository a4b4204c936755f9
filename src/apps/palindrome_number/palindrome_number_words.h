// The words of palindrome numbers: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in palindrome_number_words.cpp.
#pragma once

#include "teaching/words.h"

enum class PalindromeNumberWord {
    kName,                   // the demonstration as the menu names it
    kTitlePalindromeNumber,  // {1}
    kBasePalindrome,         // {1} base, {2} digits
    kBaseNotPalindrome,      // {1} base, {2} digits
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(PalindromeNumberWord);
