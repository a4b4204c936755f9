// Item 7's exercises: lines that are palindromes, or nearly (one character
// changed, so that they are not): the odd runs of an item palindromes, the
// even ones nearly. Level 1: 5 to 7 letters; level 2: 8 to 15 letters;
// level 3: 5 to 9 Chinese characters. Never the line 0. So that every
// student is asked about as much, a palindrome's run asks as many of its
// pops as the level's shortest line has (5, 8, 5), a near one's 2 (3 at
// level 2), spread over its pops by the seed.
#pragma once

#include <string>

#include "teaching/demonstration.h"
#include "teaching/random.h"

// The line of the `run`-th run (from 1) at `level`, UTF-8.
std::string palindromeLine(teaching::Random& random, int level, int run);

teaching::Exercise palindromeExercise(teaching::Random& random, int level, int run);
