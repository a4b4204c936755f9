#include "puzzles/n_queens/generator.h"

#include <string>

teaching::Exercise queensExercise(teaching::Random& random, int level, int /*run*/) {
    teaching::Exercise exercise;
    const int n = level == 1 ? 4 : level == 2 ? random.between(5, 6) : random.between(7, 8);
    exercise.lines = {std::to_string(n)};
    exercise.asked = level == 1 ? 6 : level == 2 ? 10 : 14;
    return exercise;
}
