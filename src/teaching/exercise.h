// The exercise of an assignment that the runs in progress belong to, as the
// views see it: the assignment, the student, the attempt, the item's place
// and level, the exercise's seed, the most questions a run asks, and, where
// the exercise asks only a few of a run's questions, which ones.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace teaching {

struct ExerciseRuns {
    // Empty for an exercise of no assignment (practice): its runs then name
    // none.
    std::string assignment;
    std::string student;
    int attempt = 1;
    int place = 1;
    // Its number among the exercises of its place, from 1.
    int exercise = 1;
    int level = 1;
    std::uint64_t seed = 0;
    // The most questions a run asks.
    int questions = 30;
    // For each run of the exercise in order, the numbers (from 0) of its
    // questions that are asked; a run past them, or an empty plan, asks
    // every one up to `questions`.
    std::vector<std::vector<long long>> plans;
    // The runs of the exercise started so far, and the questions they asked
    // and answered right.
    std::size_t runs = 0;
    int asked = 0;
    int right = 0;
    // Each question answered: its rule, whether the answer was right, and
    // the run of the exercise it came in (from 1).
    struct Answered {
        std::string rule;
        bool right;
        std::size_t run;
    };
    std::vector<Answered> answers;
};

// The exercise from now on (null: none). It must outlive its use.
void setExercise(ExerciseRuns* exercise);
ExerciseRuns* currentExercise();

// The seed as the events write it: 16 hexadecimal digits (a JSON number
// holds no 64 bits).
std::string seedText(std::uint64_t seed);

// `asked` of `candidates` question numbers, one from each of `asked` equal
// stretches of them, chosen by `seed`: spread over the run. All of them when
// there are no more.
std::vector<long long> spreadQuestions(long long candidates, int asked, std::uint64_t seed);

}  // namespace teaching
