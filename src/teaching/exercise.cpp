/*
 * Keeps one shared pointer to the exercise in progress and makes repeatable choices from seeds;
 * placeAskedAbout consults that pointer, while spreadQuestions depends on its arguments alone.
 */
#include "teaching/exercise.h"

#include <cstdio>

#include "teaching/random.h"

namespace teaching {

namespace {

ExerciseRuns* current = nullptr;

}  // namespace

void setExercise(ExerciseRuns* exercise) {
    current = exercise;
}

ExerciseRuns* currentExercise() {
    return current;
}

std::string seedText(std::uint64_t seed) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

std::uint64_t placeAskedAbout(std::uint64_t count, const std::string& input) {
    if (count == 0) return 0;
    if (current != nullptr) {
        // The run in progress is the exercise's last started (from 1).
        const std::uint64_t run = current->runs > 0 ? current->runs - 1 : 0;
        // A fresh generator per call gives the same place when one run asks twice; in the third
        // run it starts from seed + 1003.
        Random random(current->seed + 1001 + run);
        return random.below(count);
    }
    return fnv1a(input) % count;
}

std::vector<long long> spreadQuestions(long long candidates, int asked, std::uint64_t seed) {
    std::vector<long long> chosen;
    if (asked <= 0 || candidates <= 0) return chosen;
    if (asked >= candidates) {
        for (long long i = 0; i < candidates; ++i) chosen.push_back(i);
        return chosen;
    }
    Random random(seed);
    for (long long k = 0; k < asked; ++k) {
        // With 10 candidates and 3 asked the stretches are 0-2, 3-5 and 6-9; asked < candidates
        // keeps each non-empty, so the numbers rise without repeats.
        const long long from = k * candidates / asked;
        const long long to = (k + 1) * candidates / asked;
        chosen.push_back(from + static_cast<long long>(random.below(static_cast<std::uint64_t>(to - from))));
    }
    return chosen;
}

}  // namespace teaching
