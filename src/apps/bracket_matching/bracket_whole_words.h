// The words of the questions about a whole run of bracket matching: what
// they ask and their reasons, each language's in bracket_whole_words.cpp.
#pragma once

#include "teaching/words.h"

enum class BracketWholeWord {
    kAskDeepest,        // the deepest the stack gets
    kWhyDeepest,        // {1} the bracket, {2} its position, {3} the stack, {4} how many
    kWhyNoBracket,      // no opening bracket was pushed
    kAskFirstUnpaired,  // the position of the first character that does not pair
    kWhyWrongCloser,    // {1} the closer, {2} its position, {3} the top
    kWhyExtraCloser,    // {1} the closer, {2} its position
    kWhyUnclosed,       // {1} the brackets left, {2} the first of them, {3} its position
    kWhyAllPair,        // every bracket pairs
    kRuleDeepest,          // the rule deepest-nesting
    kRuleUnpairedCloser,   // the rule unpaired-closer
    kRuleUnclosedOpener,   // the rule unclosed-opener
    kRuleEveryBracketPairs,  // the rule every-bracket-pairs
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(BracketWholeWord);
