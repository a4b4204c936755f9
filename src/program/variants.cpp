/*
 * Simulates a class working on one demonstration and gathers what its exercises ask.
 * measureVariants makes the exercises of one student after another, run by run, totals the
 * questions, kinds and rules per student, and folds the totals into one VariantMeasure. median and
 * spread are worked out anew from the stored counts at each call.
 */
#include "program/variants.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "program/exercises.h"

namespace program {

// Sorts a copy, so the counts stay in the order of the students. An even number of counts gives
// the upper of the two middle ones: 4, 6, 8, 9 gives 8.
long long VariantMeasure::median() const {
    if (questions.empty()) return 0;
    std::vector<long long> sorted = questions;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
}

// Counts of 8, 10 and 13 have the median 10 and the largest distance 3, so the spread is 0.3. A
// median of 0 returns early, as it cannot divide.
double VariantMeasure::spread() const {
    const long long middle = median();
    if (middle == 0) return 0;
    long long far = 0;
    for (const long long n : questions) far = std::max(far, std::llabs(n - middle));
    return static_cast<double>(far) / static_cast<double>(middle);
}

VariantMeasure measureVariants(const teaching::Demonstration& demonstration, int level,
                               int students) {
    VariantMeasure measure;
    const int runs = demonstration.assignable->runs;
    for (int k = 1; k <= students; ++k) {
        const std::string student = "student" + std::to_string(k);
        std::map<std::string, long long> kinds;
        std::set<std::string> rules;
        long long total = 0;
        for (int run = 1; run <= runs; ++run) {
            const std::unique_ptr<MadeExercise> made =
                makeExercise("fair", student, 1, 1, demonstration, level, run, 30);
            // With the questions about whole runs, as an assignment asks.
            made->runs.whole = true;
            for (const teaching::Question& question : askedQuestions(*made)) {
                ++kinds[question.kind];
                rules.insert(question.explanation);
                ++total;
            }
        }
        measure.questions.push_back(total);
        std::set<std::string> kindSet;
        // A kind that this student was not asked puts no 0 into perKind; its absence shows only in
        // kindSets.
        for (const auto& [kind, n] : kinds) {
            kindSet.insert(kind);
            auto found = measure.perKind.find(kind);
            if (found == measure.perKind.end())
                measure.perKind[kind] = {n, n};
            else
                found->second = {std::min(found->second.first, n), std::max(found->second.second, n)};
        }
        measure.kindSets.insert(kindSet);
        // The set holds a rule once, so a student who met it five times still adds 1.
        for (const std::string& rule : rules) ++measure.rules[rule];
    }
    return measure;
}

}  // namespace program
