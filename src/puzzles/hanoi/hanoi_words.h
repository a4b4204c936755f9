// The words of the Tower of Hanoi: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in hanoi_words.cpp.
#pragma once

#include "teaching/words.h"

enum class HanoiWord {
    kName,           // the demonstration as the menu names it
    kTitleHanoiOne,  // {1} disks
    kTitleHanoi,     // {1} disks
    kRecursionStack,
    kPeg,                  // {1} the peg, {2} its disks from the bottom
    kOpenCalls,            // {1} the calls
    kAskHanoiMove,         // {1} the disk
    kWhyHanoi,             // {1}-{4} the mover's call
    kWhyHanoiOne,          // {1}, {2}, {3}: the one-disk call
    kWhyHanoiFirst,        // {1} the outer call, {2} from, {3} to
    kWhyHanoiSecond,       // {1} the outer call, {2} from, {3} to
    kRuleHanoiSubproblem,  // the rule hanoi-subproblem
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(HanoiWord);
