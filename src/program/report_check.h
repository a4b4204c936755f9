// The report's check of a record of an assignment: each exercise made again
// from the seed of its assignment, student, attempt, place and number (the
// seed the file names is not taken on trust), its runs run again in-process,
// and their questions held against the file's answers. A consistency check,
// not a proof: a student who knows the program can make a record that holds.
#pragma once

#include <string>

#include "program/report_table.h"

namespace program {

// "yes" when every exercise of `tally` is its seed's, asking the same kinds
// of question with the same right answers, and each answer's `right` agrees
// with its reply and the right answer; "no" otherwise; "" for a file that
// holds no assignment's runs.
std::string checkExercises(const Tally& tally);

}  // namespace program
