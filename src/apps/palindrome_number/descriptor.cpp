/*
 * Registers item 9 with the teaching framework, tying together its menu entry, its word book and
 * its code listing. It has neither quiz questions nor an exercise generator.
 */
#include "apps/palindrome_number/code.h"
#include "apps/palindrome_number/palindrome_number.h"
#include "apps/palindrome_number/palindrome_number_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& palindromeNumbersDemonstration() {
    using teaching::AnswerForm;
    // A function-local static is built on first use, so the reference returned stays valid until
    // the program ends.
    static const teaching::Demonstration demonstration{
        "palindrome_number",
        [](console::Language language) {
            return teaching::text(PalindromeNumberWord::kName, language);
        },
        {
            {9, palindromeNumber, "9. 数字回文问题", "9. Palindrome Number"},
        },
        "one number",
        {},  // the quiz asks nothing of it
        {&wordsOf(PalindromeNumberWord{})},
        "palindrome_numbers",
        nullptr,
        {},  // no questions about whole runs
        {&palindromeNumberCode()},
    };
    return demonstration;
}
