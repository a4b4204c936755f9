// The words of bracket matching: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in bracket_words.cpp.
#pragma once

#include "teaching/words.h"

enum class BracketWord {
    kName,           // the demonstration as the menu names it
    kTitleBrackets,  // {1}: the line
    kPairPop,        // {1} read, {2} the top
    kTopNoPair,      // {1} the top
    kStackEmpty,
    kStrayPush,  // {1} read, {2}: kTopNoPair or kStackEmpty
    kCanMatch,
    kCannotMatch,              // {1} left on the stack
    kAskPairs,                 // {1} read
    kWhyPairs,                 // {1} read, {2} the top
    kWhyNoPair,                // {1} read, {2} the top
    kWhyEmptyStack,            // {1} read
    kRulePairClosesTop,        // the rule pair-closes-top
    kRulePairDoesNotCloseTop,  // the rule pair-does-not-close-top
    kRulePairEmptyStack,       // the rule pair-empty-stack
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(BracketWord);
