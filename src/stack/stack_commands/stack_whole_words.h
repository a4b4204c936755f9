// The words of the questions about an assignment's stack commands as a
// whole, each language's in stack_whole_words.cpp.
#pragma once

#include "teaching/words.h"

enum class StackWholeWord {
    kAskTopAfter,    // the value on top after the commands
    kWhyTopAfter,    // {1} the stack, {2} its top
    kAskSizeAfter,   // the size after the commands
    kWhySizeAfter,   // {1} the stack, {2} its size
    kRuleTopAfter,   // the rule top-after-commands
    kRuleSizeAfter,  // the rule size-after-commands
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(StackWholeWord);
