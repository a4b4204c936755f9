/*
 * Describes the N-queens demonstration in one object: its menu item, its quiz question and rule,
 * its word book, its exercise and its code listings.
 */
#include "puzzles/n_queens/code.h"
#include "puzzles/n_queens/generator.h"
#include "puzzles/n_queens/n_queens.h"
#include "puzzles/n_queens/queens_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& nQueensDemonstration() {
    using teaching::AnswerForm;
    // Static because the demonstration below keeps its address, which must stay valid after the
    // function returns.
    static const teaching::Assignable assignable{"14", queensExercise, 1, true, {}, false};
    // Built once, on the first call. The name is a function of the language, so it is looked up
    // when asked for, and the listings stand in the order in which nQueens() runs the searches.
    static const teaching::Demonstration demonstration{
        "n_queens",
        [](console::Language language) { return teaching::text(QueensWord::kName, language); },
        {
            {14, nQueens, "14. N-皇后问题", "14.N Queens Problem"},
        },
        "each of the two searches: the recursive one, then the stack one (boards up to 8 by 8)",
        {
            {"queen-column",
             AnswerForm::kColumn,
             {teaching::rule("first-column-no-queen-attacks",
                             QueensWord::kRuleFirstColumnNoQueenAttacks)}},
        },
        {&wordsOf(QueensWord{})},
        "queens",
        &assignable,
        {},  // no questions about whole runs
        {&queensRecursiveCode(), &queensStackCode()},
    };
    return demonstration;
}
