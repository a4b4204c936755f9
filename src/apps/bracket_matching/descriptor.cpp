/*
 * Describes menu item 10 to the teaching framework in one record: the function that runs it, its
 * names, its questions with their rules, its word books and the code shown. Building the record
 * calls `bracketsCode()` and the `wordsOf` functions, so their objects exist before it is
 * complete.
 */
#include "apps/bracket_matching/bracket_matching.h"
#include "apps/bracket_matching/bracket_whole_words.h"
#include "apps/bracket_matching/bracket_words.h"
#include "apps/bracket_matching/code.h"
#include "apps/bracket_matching/generator.h"
#include "apps/line_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& bracketMatchingDemonstration() {
    using teaching::AnswerForm;
    // Static because the record below keeps its address; a plain local would leave that pointer
    // dangling after the return.
    static const teaching::Assignable assignable{"10", bracketExercise, 3, false, {"0"}, false};
    // The name is a lambda so that the language is chosen at each call, not when the record is
    // built. The values passed to `wordsOf` only select an overload by type.
    static const teaching::Demonstration demonstration{
        "bracket_matching",
        [](console::Language language) { return teaching::text(BracketWord::kName, language); },
        {
            {10, BracketMatching, "10. 括号匹配问题", "10.Brackets Matching"},
        },
        "one line typed",
        {
            {"pairs",
             AnswerForm::kYesNo,
             {teaching::rule("pair-closes-top", BracketWord::kRulePairClosesTop),
              teaching::rule("pair-does-not-close-top", BracketWord::kRulePairDoesNotCloseTop),
              teaching::rule("pair-empty-stack", BracketWord::kRulePairEmptyStack)}},
        },
        {&wordsOf(BracketWord{}), &wordsOf(LineWord{}), &wordsOf(BracketWholeWord{})},
        "characters",
        &assignable,
        {
            {"deepest-brackets",
             AnswerForm::kNumber,
             {teaching::rule("deepest-nesting", BracketWholeWord::kRuleDeepest)}},
            {"first-unpaired",
             AnswerForm::kNumber,
             {teaching::rule("unpaired-closer", BracketWholeWord::kRuleUnpairedCloser),
              teaching::rule("unclosed-opener", BracketWholeWord::kRuleUnclosedOpener),
              teaching::rule("every-bracket-pairs", BracketWholeWord::kRuleEveryBracketPairs)}},
        },
        {&bracketsCode()},
    };
    return demonstration;
}
