// The measure of the exercises' fairness: for each item and level, over a
// thousand students, the questions their variants ask (the median, the
// fewest and the most, the spread from the median), of each kind, and the
// rules they reach, as the Markdown table of doc/exercises.md.
//   build-bench/bench/sqstack_variants [students]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "program/demonstrations.h"
#include "program/variants.h"

int main(int argc, char** argv) {
    const int students = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::printf("| item | level | questions: median (fewest-most) | spread | per kind | rules "
                "reached (share of the variants) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const teaching::Demonstration* demonstration : program::demonstrations()) {
        if (demonstration->assignable == nullptr) continue;
        for (int level = 1; level <= 3; ++level) {
            const program::VariantMeasure m =
                program::measureVariants(*demonstration, level, students);
            const auto [fewest, most] = std::minmax_element(m.questions.begin(), m.questions.end());
            std::string kinds;
            for (const auto& [kind, range] : m.perKind)
                kinds += (kinds.empty() ? "" : "; ") + kind + " " + std::to_string(range.first) +
                         "-" + std::to_string(range.second);
            std::string rules;
            for (const auto& [rule, variants] : m.rules) {
                char share[32];
                std::snprintf(share, sizeof share, " %.0f%%", 100.0 * variants / students);
                rules += (rules.empty() ? "" : "; ") + rule + share;
            }
            std::printf("| %s | %d | %lld (%lld-%lld) | %.0f%% | %s | %s |\n",
                        demonstration->assignable->name, level, m.median(), *fewest, *most,
                        100.0 * m.spread(), kinds.c_str(), rules.c_str());
        }
    }
    return 0;
}
