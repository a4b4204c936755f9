// The words of number conversion: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in conversion_words.cpp.
#pragma once

#include "teaching/words.h"

enum class ConversionWord {
    kName,          // the demonstration as the menu names it
    kTitleConvert,  // {1} the number, {2} from, {3} to
    kTerm,          // {1} digit, {2} value, {3} base, {4} power, {5} term, {6} sum
    kBuiltExactly,
    kAccumulated,  // {1} digit, {2} value, {3} previous, {4} base, {5} now
    kDivided,  // {1} dividend, {2} base, {3} quotient, {4} remainder, {5} digit (the digits follow)
    kDigitsOnAStack,  // before the divisions: how their digits are read
    kDigitsSoFar,     // {1} dividend, {2} base, {3} the digits so far (a stack, or none yet)
    kNoDigitsYet,
    kAskRemainder,             // {1} dividend, {2} base
    kWhyRemainder,             // {1} dividend, {2} quotient, {3} base, {4} remainder, {5} its digit
    kRuleRemainderIsTheDigit,  // the rule remainder-is-the-digit
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(ConversionWord);
