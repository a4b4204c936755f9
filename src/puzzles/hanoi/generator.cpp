/*
 * Turns a level into one line of input, a number of questions and the moves to draw them from: 4
 * disks offer 15.
 */
#include "puzzles/hanoi/generator.h"

#include <string>

teaching::Exercise hanoiExercise(teaching::Random& random, int level, int /*run*/) {
    teaching::Exercise exercise;
    const int disks = level == 1 ? 2 : level == 2 ? 3 : random.between(4, 5);
    exercise.lines = {std::to_string(disks)};
    exercise.asked = level == 1 ? 3 : level == 2 ? 5 : 10;
    // Every move is a question.
    exercise.candidates = {(1LL << disks) - 1};
    return exercise;
}
