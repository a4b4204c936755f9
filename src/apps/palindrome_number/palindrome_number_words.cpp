/*
 * Supplies the English and Chinese phrases of item 9. The unnamed enum parameter of wordsOf serves
 * only to select this overload by type.
 */
#include "apps/palindrome_number/palindrome_number_words.h"

const teaching::WordBook& wordsOf(PalindromeNumberWord) {
    using console::Language;
    // Both languages must use the same placeholder numbers, because the caller passes base, then
    // digits: 2 and "10001" give "base 2: 10001, a palindrome".
    static const teaching::Words<PalindromeNumberWord> words(
        "palnum",
        {
            {Language::kEnglish,
             {
                 {PalindromeNumberWord::kName, "palindrome numbers"},
                 {PalindromeNumberWord::kTitlePalindromeNumber, "palindrome number {1}"},
                 {PalindromeNumberWord::kBasePalindrome, "base {1}: {2}, a palindrome"},
                 {PalindromeNumberWord::kBaseNotPalindrome, "base {1}: {2}, not a palindrome"},
             }},
            {Language::kChinese,
             {
                 {PalindromeNumberWord::kName, "数字回文问题"},
                 {PalindromeNumberWord::kTitlePalindromeNumber, "回文数 {1}"},
                 {PalindromeNumberWord::kBasePalindrome, "{1} 进制：{2}，是回文"},
                 {PalindromeNumberWord::kBaseNotPalindrome, "{1} 进制：{2}，不是回文"},
             }},
        });
    return words;
}
