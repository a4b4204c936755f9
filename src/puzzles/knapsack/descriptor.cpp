/*
 * Describes item 13 to the teaching code: menu entry, question kind with its rules, words,
 * exercise generator and code listing. Only the stack search has questions.
 */
#include "puzzles/knapsack/code.h"
#include "puzzles/knapsack/generator.h"
#include "puzzles/knapsack/knapsack.h"
#include "puzzles/knapsack/knapsack_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& knapsackDemonstration() {
    using teaching::AnswerForm;
    // Static, because the demonstration below keeps its address.
    static const teaching::Assignable assignable{"13", knapsackExercise, 1, true, {}, false};
    // "push-or-skip", "item-fits" and "item-does-not-fit" are the strings KnapsackTrace::tried
    // puts into its questions; change them together.
    static const teaching::Demonstration demonstration{
        "knapsack",
        [](console::Language language) { return teaching::text(KnapsackWord::kName, language); },
        {
            {13, Knapsack, "13. 背包问题", "13.Backpack Problem"},
        },
        "the stack search",
        {
            {"push-or-skip",
             AnswerForm::kPushSkip,
             {teaching::rule("item-fits", KnapsackWord::kRuleItemFits),
              teaching::rule("item-does-not-fit", KnapsackWord::kRuleItemDoesNotFit)}},
        },
        {&wordsOf(KnapsackWord{})},
        "knapsack",
        &assignable,
        {},  // no questions about whole runs
        {&knapsackCode()},
    };
    return demonstration;
}
