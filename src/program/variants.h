// What the variants of an assignment's item ask, over many students: the
// measure that its exercises are fair (every variant asks the same kinds of
// question, about as many), and that their rules are reached.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "teaching/demonstration.h"

namespace program {

struct VariantMeasure {
    // The questions each student's variant asks, in the order of the
    // students.
    std::vector<long long> questions;
    // Of each kind: the fewest and the most a variant asks.
    std::map<std::string, std::pair<long long, long long>> perKind;
    // The kinds each variant asks (the same set for every one, when fair).
    std::set<std::set<std::string>> kindSets;
    // The rules reached and by how many variants.
    std::map<std::string, long long> rules;

    long long median() const;
    // The largest distance of a variant's count from the median, as a share
    // of the median.
    double spread() const;
};

// The item of `demonstration` at `level` with its own runs, for `students`
// students named "student1", "student2", ..., at their first attempt, the
// questions about whole runs asked (as an assignment asks them unless it
// says `whole = no`).
VariantMeasure measureVariants(const teaching::Demonstration& demonstration, int level,
                               int students);

}  // namespace program
