// The words of practice: what an exercise aims at, what changed, the
// mastery table.
#pragma once

#include "teaching/words.h"

enum class PracticeWord {
    kStart,           // {1} rules mastered of {2}, {3} due for review
    kAiming,          // {1}: the rule's words, {2}: the item's title, {3}: its level
    kFree,            // everything mastered, nothing due
    kAsked,           // {1}: the rules the run asked about
    kNowMastered,     // {1}: a rule
    kNoLongerMastered,  // {1}: a rule
    kNextOrEnd,       // the prompt between exercises
    kTable,           // the table's heading
    kNotYetGroup,     // the heading of the rules not mastered
    kDueGroup,        // of the rules mastered and due for review
    kMasteredGroup,   // of the rules mastered, not due
    kNeverAskedGroup,  // of the rules never asked
    kNotYet,          // {1} right of the last {2} answers
    kMastered,        // {1}: the day it is due
    kBetween,  // between the rules of a list
    kCount
};

const teaching::WordBook& wordsOf(PracticeWord);
