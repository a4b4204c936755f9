// The words of an assignment's session: the name asked for, the heading of
// an attempt, its score, the offer of another.
#pragma once

#include "teaching/words.h"

enum class AssignmentWord {
    kAskName,         // the prompt for the student's name or number
    kAttempt,         // {1} the assignment, {2} the student, {3} the attempt
    kScore,           // {1} the assignment, {2} the attempt, {3} the quiz's score
    kAnotherAttempt,  // the offer of a new attempt, y or n
    kLastAttempt,     // {1}: the attempts the assignment allows
    kOnlyAttempt,     // the assignment allows one
    kCount
};

const teaching::WordBook& wordsOf(AssignmentWord);
