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
    kMastered,        // {1}: the day it is due
    kDueNow,          // mastered and due for review
    kNotYet,          // {1}: right of answers
    kNeverAsked,
    kBetween,  // between the rules of a list
    kCount
};

const teaching::WordBook& wordsOf(PracticeWord);
