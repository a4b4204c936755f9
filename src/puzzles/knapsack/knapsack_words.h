// The words of the knapsack: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in knapsack_words.cpp.
#pragma once

#include "teaching/words.h"

enum class KnapsackWord {
    kName,                // the demonstration as the menu names it
    kComma,               // between the items of a list
    kTitleKnapsack,       // {1} the volume
    kItem,                // {1} the index, {2} the volume
    kPushVolume,          // {1} the item, {2} the volume held
    kSkipItem,            // {1} the item, {2} its volume, {3} held, {4} the backpack
    kPopVolume,           // {1} the item, {2} the volume held
    kSolutionFound,       // {1}
    kItems,               // {1} the items
    kBackpack,            // {1} held, {2} the backpack, {3} the stack
    kAskPushOrSkip,       // {1} the item, {2} held, {3} the backpack
    kWhyFits,             // {1} held, {2} the volume, {3} the sum, {4} the backpack, {5} the item
    kWhyTooBig,           // the same
    kThisExercise,        // {1} the backpack, {2} the items, {3} their volumes
    kRuleItemFits,        // the rule item-fits
    kRuleItemDoesNotFit,  // the rule item-does-not-fit
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(KnapsackWord);
