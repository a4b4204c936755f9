/*
 * Registers item 7 with the teaching framework: its menu entry, one quiz question about the popped
 * character with the rule behind it, its listing and an exercise that can be assigned. It lists
 * two word books, its own and that of LineWord.
 */
#include "apps/line_words.h"
#include "apps/palindrome_string/code.h"
#include "apps/palindrome_string/generator.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "apps/palindrome_string/palindrome_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& palindromeStringDemonstration() {
    using teaching::AnswerForm;
    // Static because the demonstration below keeps its address; "0" is the line that ends the
    // dialogue.
    static const teaching::Assignable assignable{"7", palindromeExercise, 3, false, {"0"}, false};
    static const teaching::Demonstration demonstration{
        "palindrome_string",
        [](console::Language language) { return teaching::text(PalindromeWord::kName, language); },
        {
            {7, palindromeString, "7. 回文问题", "7. Palindrome String"},
        },
        "one line typed",
        {
            {"pop-character",
             AnswerForm::kCharacter,
             {teaching::rule("pop-takes-top", PalindromeWord::kRulePopTakesTop)}},
        },
        {&wordsOf(PalindromeWord{}), &wordsOf(LineWord{})},
        "characters",
        &assignable,
        {},  // no questions about whole runs
        {&palindromeCode()},
    };
    return demonstration;
}
