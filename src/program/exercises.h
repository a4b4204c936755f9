// An assignment's exercises made from their seeds, and the lines a student
// would type for them: what the assignment's session types, and what the
// report types again to check a record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/input.h"
#include "teaching/demonstration.h"
#include "teaching/exercise.h"
#include "teaching/question.h"

namespace program {

// One exercise: what its generator made, and what its runs carry.
struct MadeExercise {
    const teaching::Demonstration* demonstration = nullptr;
    teaching::Exercise exercise;
    teaching::ExerciseRuns runs;
};

// The `number`-th exercise (from 1) of the item at `place` of the
// assignment `assignment`, for `student` at `attempt`, its seed the hash of
// those. Its runs ask no questions about whole runs and are no exam's until
// the caller says (runs.whole, runs.exam).
std::unique_ptr<MadeExercise> makeExercise(const std::string& assignment,
                                           const std::string& student, int attempt, int place,
                                           const teaching::Demonstration& demonstration, int level,
                                           int number, int questions);

// The `number`-th exercise of `demonstration` at `level` from `seed`, for
// no assignment (practice): its runs name none.
std::unique_ptr<MadeExercise> seededExercise(const teaching::Demonstration& demonstration,
                                             int level, int number, std::uint64_t seed,
                                             int questions);

// The lines typed for the exercises of one item, as a student would type
// them: the item's choice, each exercise's lines and what leaves the item
// (each exercise its own visit, for an item that runs once a choice), and
// the Enter of each pause. Each exercise's first line, when it is read,
// puts that exercise in place (its runs' names, its data) and takes the
// one before away.
std::vector<console::Input::Typed> itemLines(const std::vector<MadeExercise*>& exercises);

// Takes the exercise in place away (its data, its name on the runs).
void leaveExercise();

// The questions the exercise's runs ask, in order, made in-process with
// every one answered by Enter, on a console and views of its own, aside:
// the program's console, views and menu language are as they were after. An exam's
// exercise asks the same as a quiz's.
std::vector<teaching::Question> askedQuestions(MadeExercise& exercise);

}  // namespace program
