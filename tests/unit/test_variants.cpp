// The variants of each item at each level are fair: every student's asks
// the same kinds of question, and their numbers of questions lie within a
// fifth of the median. (bench/variants measures a thousand students and
// writes the table of doc/exercises.md.)
#include <gtest/gtest.h>

#include "program/demonstrations.h"
#include "program/variants.h"

namespace {

TEST(Variants, EveryItemAndLevelIsFairOverTwoHundredStudents) {
    for (const teaching::Demonstration* demonstration : program::demonstrations()) {
        if (demonstration->assignable == nullptr) continue;
        for (int level = 1; level <= 3; ++level) {
            const program::VariantMeasure measure =
                program::measureVariants(*demonstration, level, 200);
            EXPECT_EQ(1u, measure.kindSets.size()) << demonstration->name << " " << level;
            EXPECT_GT(measure.median(), 0) << demonstration->name << " " << level;
            EXPECT_LE(measure.spread(), 0.2) << demonstration->name << " level " << level
                                              << ": median " << measure.median();
        }
    }
}

}  // namespace
