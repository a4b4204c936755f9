// The words of the question about a whole run of the Tower of Hanoi, each
// language's in hanoi_whole_words.cpp.
#pragma once

#include "teaching/words.h"

enum class HanoiWholeWord {
    kAskOpenCalls,       // {1} the move
    kWhyOpenCalls,       // {1} the move, {2} its disk, {3} from, {4} to, {5} the calls, {6} how many
    kRuleOpenCalls,      // the rule open-calls-at-move
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(HanoiWholeWord);
