// The words of the stack commands: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in stack_words.cpp.
#pragma once

#include "teaching/words.h"

enum class StackWord {
    kName,  // the demonstration as the menu names it
    kTitleCreate,
    kTitleShow,
    kTitlePush,  // {1}: the number
    kTitlePop,
    kTitleGetTop,
    kTitleClear,
    kGrow,       // {1} -> {2}, {3} copied
    kPushValue,  // {1}
    kPopValue,   // {1}
    kCleared,    // {1} dropped, {2} the capacity
    kAskPopValue,
    kWhyPopValue,      // {1}: the top
    kRulePopTakesTop,  // the rule pop-takes-top
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(StackWord);
