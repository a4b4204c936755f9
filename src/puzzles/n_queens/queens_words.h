// The words of N queens: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in queens_words.cpp.
#pragma once

#include "teaching/words.h"

enum class QueensWord {
    kName,           // the demonstration as the menu names it
    kSolutionFound,  // {1}
    kTitleQueens,    // {1} N, {2} the search
    kSearchRecursive,
    kSearchStack,
    kQueensNote,
    kQueensTooLarge,
    kAttacked,     // {1} row, {2} columns
    kRowPush,      // {1} row, {2} column
    kPushColumn,   // {1} column
    kBackPop,      // {1} column, {2} row
    kNoneLeftPop,  // {1} column, {2} row
    kBoardLegend,
    kAskColumn,  // {1} row, {2} N, {3} the first column tried
    kSameColumn,
    kDiagonal,
    kWhyAttackedBy,       // {1} column, {2} the queen's row, {3} kSameColumn or kDiagonal
    kWhyAttackedColumns,  // {1} the first column, {2} the last
    kWhyTriedBefore,      // {1} column, {2} the column the row goes on from
    kWhyFreeLater,        // {1} column
    kWhyColumn,           // {1} the column
    kWhyColumnFrom,       // {1} the column, {2} the column the row goes on from
    kRuleFirstColumnNoQueenAttacks,  // the rule first-column-no-queen-attacks
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(QueensWord);
