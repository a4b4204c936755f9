// The words of palindrome strings: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in palindrome_words.cpp.
#pragma once

#include "teaching/words.h"

enum class PalindromeWord {
    kName,               // the demonstration as the menu names it
    kTitlePalindrome,    // {1}: the line
    kComparedSame,       // {1} popped, {2} position, {3} expected
    kComparedDifferent,  // the same
    kPalindrome,
    kNotPalindrome,
    kAskPopCharacter,
    kWhyPopCharacter,  // {1}: the top
    kRulePopTakesTop,  // the rule pop-takes-top
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(PalindromeWord);
