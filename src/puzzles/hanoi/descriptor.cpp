/*
 * Ties item 11 together in one static description: its menu entry, question kinds with their
 * rules, word tables, exercise generator and code listing.
 */
#include "puzzles/hanoi/code.h"
#include "puzzles/hanoi/generator.h"
#include "puzzles/hanoi/hanoi.h"
#include "puzzles/hanoi/hanoi_whole_words.h"
#include "puzzles/hanoi/hanoi_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& hanoiDemonstration() {
    using teaching::AnswerForm;
    // "8" is the entry that ends HanoiTower's loop. This object is static because the
    // demonstration keeps its address.
    static const teaching::Assignable assignable{"11", hanoiExercise, 1, false, {"8"}, false};
    // The kinds "hanoi-move" and "open-calls" and the rule names are the same strings HanoiTrace
    // puts in its questions; change them together.
    static const teaching::Demonstration demonstration{
        "hanoi",
        [](console::Language language) { return teaching::text(HanoiWord::kName, language); },
        {
            {11, HanoiTower, "11. 汉诺塔问题", "11.Hanoi Tower"},
        },
        "one number of disks",
        {
            {"hanoi-move",
             AnswerForm::kPegs,
             {teaching::rule("hanoi-subproblem", HanoiWord::kRuleHanoiSubproblem)}},
        },
        {&wordsOf(HanoiWord{}), &wordsOf(HanoiWholeWord{})},
        "hanoi",
        &assignable,
        {
            {"open-calls",
             AnswerForm::kNumber,
             {teaching::rule("open-calls-at-move", HanoiWholeWord::kRuleOpenCalls)}},
        },
        {&hanoiCode()},
    };
    return demonstration;
}
