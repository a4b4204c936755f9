// The words of the lines of items 7 and 10: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in line_words.cpp.
#pragma once

#include "teaching/words.h"

enum class LineWord {
    kStepNumber,  // {1}. {2}: a numbered step of items 7 and 10
    kVerdictAt,   // {1}: the step, {2}: the verdict
    kReadPush,    // {1}: the character
    kLine,        // {1}: the line's characters
    kLineAt,      // {1}: the position marked
    kGrow,  // {1} -> {2}, {3} copied
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(LineWord);
