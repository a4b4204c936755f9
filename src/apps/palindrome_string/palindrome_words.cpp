/*
 * Holds the item's wording in two languages under the same enumerators, so a caller names a word
 * and not a language. Numbered places are filled from the arguments given after the word: with m,
 * 1 and m, kComparedSame reads "pop m, character 1 is m: same". A translation may reorder the
 * places but must keep their numbers.
 */
#include "apps/palindrome_string/palindrome_words.h"

// The parameter has no name because only its type matters: it selects this overload.
const teaching::WordBook& wordsOf(PalindromeWord) {
    using console::Language;
    // Built once, on the first call. Both lists hold the same nine words; kCount has no text.
    static const teaching::Words<PalindromeWord> words(
        "palindrome",
        {
            {Language::kEnglish,
             {
                 {PalindromeWord::kRulePopTakesTop,
                  "a pop takes the top, the character pushed last"},
                 {PalindromeWord::kName, "palindrome strings"},
                 {PalindromeWord::kTitlePalindrome, "palindrome {1}"},
                 {PalindromeWord::kComparedSame, "pop {1}, character {2} is {3}: same"},
                 {PalindromeWord::kComparedDifferent, "pop {1}, character {2} is {3}: different"},
                 {PalindromeWord::kPalindrome, "a palindrome"},
                 {PalindromeWord::kNotPalindrome, "not a palindrome"},
                 {PalindromeWord::kAskPopCharacter, "pop: which character comes off?"},
                 {PalindromeWord::kWhyPopCharacter,
                  "a pop takes the top, the character pushed last: {1}"},
             }},
            {Language::kChinese,
             {
                 {PalindromeWord::kRulePopTakesTop, "出栈取走栈顶，即最后入栈的字符"},
                 {PalindromeWord::kName, "回文问题"},
                 {PalindromeWord::kTitlePalindrome, "回文 {1}"},
                 {PalindromeWord::kComparedSame, "出栈 {1}，第 {2} 个字符是 {3}：相同"},
                 {PalindromeWord::kComparedDifferent, "出栈 {1}，第 {2} 个字符是 {3}：不同"},
                 {PalindromeWord::kPalindrome, "是回文"},
                 {PalindromeWord::kNotPalindrome, "不是回文"},
                 {PalindromeWord::kAskPopCharacter, "出栈：弹出的是哪个字符？"},
                 {PalindromeWord::kWhyPopCharacter, "出栈取走栈顶，即最后入栈的字符 {1}"},
             }},
        });
    return words;
}
