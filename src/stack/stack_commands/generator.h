// The stack commands' exercises: a sequence of menu choices (3 push, with
// its number; 4 pop; 5 get top; 2 show; 6 clear), each with the Enter of
// its pause, whose pops the quiz asks about. It begins with a clear, so
// that it finds the stack empty whatever came before. Then, level 1: 4 to 6
// commands, 2 of them pops; level 2: 8 to 12, 4 pops; level 3: 12 to 16, 3
// pops, the stack reaching 11 elements, so that its array grows (from the
// 10 slots it starts with).
#pragma once

#include "teaching/demonstration.h"
#include "teaching/random.h"

teaching::Exercise stackCommandsExercise(teaching::Random& random, int level, int run);
