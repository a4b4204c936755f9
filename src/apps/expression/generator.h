// Item 12's exercises: expressions of + - * / and parentheses, each valid as
// typed (no blank, no division by zero, every value on the way a whole
// number, never the value 0, which leaves the item), of a size that fixes
// how many questions they ask: with k operators and p pairs of parentheses
// an expression asks 2k + 2p + 1 (each operator pushed and reduced, each
// "(" pushed, each pair and the end matched).
//   level 1: 3 operands, no parentheses (5 questions);
//   level 2: 4 to 6 operands, parentheses, k + p of 5 or 6 (11 or 13);
//   level 3: 7 to 9 operands, parentheses inside parentheses, k + p of 10
//            or 11 (21 or 23).
#pragma once

#include <string>

#include "teaching/demonstration.h"
#include "teaching/random.h"

// One expression at `level`.
std::string expressionLine(teaching::Random& random, int level);

// The exercise of one run: the expression typed at the prompt.
teaching::Exercise expressionExercise(teaching::Random& random, int level, int run);

// The value of `line` as the operator table evaluates it, when every value
// on the way is a whole number and no division is by zero; false otherwise
// (also for a character the table refuses).
bool exactValue(const std::string& line, long long& value);
