// The end of an attempt at an assignment: its score in the quiz's words and,
// in an exam, every question with the reply, the right answer and its
// reason, in the menu's language; the same told to the views as one
// "attempt-end" event, from which a page shows the attempt's end.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "program/assignment.h"
#include "program/exercises.h"

namespace program {

void endAttempt(const Assignment& assignment, const std::string& student, int attempt,
                const std::deque<std::unique_ptr<MadeExercise>>& made);

}  // namespace program
