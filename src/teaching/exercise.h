// The exercise of an assignment that the runs in progress belong to, as the
// views see it: the assignment, the student, the attempt, the item's place
// and level, the exercise's seed, the most questions a run asks, and, where
// the exercise asks only a few of a run's questions, which ones; whether its
// runs ask the questions about whole runs, and whether it is an exam's.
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
    // Whether its runs ask the questions about whole runs (the assignment's
    // `whole`).
    bool whole = false;
    // Whether it is an exam's: verdicts, reasons and scores wait for the
    // assignment's end, and every question must be answered.
    bool exam = false;
    // The runs its lines make, when the whole-run questions of its last run
    // are about the exercise as a whole (the stack commands); 0 otherwise.
    std::size_t lastRun = 0;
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
    // In an exam, each answer as the end of the assignment says it.
    struct ExamAnswer {
        int item = 0;
        long long run = 0;
        long long step = 0;  // the answer event's number in its run (0: none made)
        std::string title;   // the run's, as shown
        std::string question;
        std::string given;
        std::string expected;
        bool right = false;
        std::string verdict;
        std::vector<std::string> reason;
    };
    std::vector<ExamAnswer> examAnswers;
};

// The exercise from now on (null: none). It must outlive its use.
void setExercise(ExerciseRuns* exercise);
ExerciseRuns* currentExercise();

// The seed as the events write it: 16 hexadecimal digits (a JSON number
// holds no 64 bits).
std::string seedText(std::uint64_t seed);

// One of `count` places (from 0) that a question about the whole run in
// progress asks about (the k-th character read, the k-th move): chosen by the
// exercise's seed when an exercise is in place (its i-th run from seed +
// 1001 + i), else by the FNV-1a hash of `input`, the run's input, so that
// the same input asks about the same place. 0 when `count` is 0.
std::uint64_t placeAskedAbout(std::uint64_t count, const std::string& input);

// `asked` of `candidates` question numbers, one from each of `asked` equal
// stretches of them, chosen by `seed`: spread over the run. All of them when
// there are no more.
std::vector<long long> spreadQuestions(long long candidates, int asked, std::uint64_t seed);

}  // namespace teaching
