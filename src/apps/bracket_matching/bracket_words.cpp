/*
 * Supplies the texts of bracket matching in English and Chinese, keyed by `BracketWord`. The book
 * is built once and handed out by reference, and `teaching::say()` reaches it through the type of
 * the word it is given. Texts carry numbered blanks whose meaning is fixed by the comments in the
 * enum, so a blank keeps its number in both languages even where the sentence order differs.
 */
#include "apps/bracket_matching/bracket_words.h"

// The parameter is unnamed because only its type matters: it picks this overload among the
// `wordsOf` functions, so `BracketWord{}` serves as well as any other value.
const teaching::WordBook& wordsOf(BracketWord) {
    using console::Language;
    // Both languages list the same 15 words; a word added to the enum needs a text in each, while
    // `kCount` has none. `kStrayPush` nests another text in {2}: reading ] with ( on top gives
    // "read ]: top is (, no pair: push ] and stop", so `kTopNoPair` and `kStackEmpty` must read
    // well in mid-sentence.
    static const teaching::Words<BracketWord> words(
        "brackets",
        {
            {Language::kEnglish,
             {
                 {BracketWord::kRulePairClosesTop,
                  "a closing bracket that closes the top pairs with it: the top comes off"},
                 {BracketWord::kRulePairDoesNotCloseTop,
                  "a closing bracket that does not close the top: the brackets cannot match"},
                 {BracketWord::kRulePairEmptyStack,
                  "a closing bracket on an empty stack has nothing to close"},
                 {BracketWord::kName, "bracket matching"},
                 {BracketWord::kTitleBrackets, "brackets {1}"},
                 {BracketWord::kPairPop, "read {1}: top is {2}, a pair: pop"},
                 {BracketWord::kTopNoPair, "top is {1}, no pair"},
                 {BracketWord::kStackEmpty, "stack empty"},
                 {BracketWord::kStrayPush, "read {1}: {2}: push {1} and stop"},
                 {BracketWord::kCanMatch, "can match, the stack is empty"},
                 {BracketWord::kCannotMatch, "cannot match, {1} left on the stack"},
                 {BracketWord::kAskPairs, "read {1}: does it pair with the top? (y/n)"},
                 {BracketWord::kWhyPairs, "{1} closes {2}, the top: they pair, and {2} is popped"},
                 {BracketWord::kWhyNoPair,
                  "{1} does not close {2}, the top: no pair, the brackets cannot match"},
                 {BracketWord::kWhyEmptyStack, "the stack is empty: {1} has nothing to close"},
             }},
            {Language::kChinese,
             {
                 {BracketWord::kRulePairClosesTop, "右括号与栈顶配对：栈顶出栈"},
                 {BracketWord::kRulePairDoesNotCloseTop, "右括号与栈顶不配对：括号不能匹配"},
                 {BracketWord::kRulePairEmptyStack, "栈空时读到的右括号没有可配对的左括号"},
                 {BracketWord::kName, "括号匹配问题"},
                 {BracketWord::kTitleBrackets, "括号 {1}"},
                 {BracketWord::kPairPop, "读入 {1}：栈顶是 {2}，配对：出栈"},
                 {BracketWord::kTopNoPair, "栈顶是 {1}，不配对"},
                 {BracketWord::kStackEmpty, "栈空"},
                 {BracketWord::kStrayPush, "读入 {1}：{2}：{1} 入栈，停止"},
                 {BracketWord::kCanMatch, "能匹配，栈已空"},
                 {BracketWord::kCannotMatch, "不能匹配，栈中剩 {1} 个"},
                 {BracketWord::kAskPairs, "读入 {1}：与栈顶配对吗？(y/n)"},
                 {BracketWord::kWhyPairs, "{1} 与栈顶 {2} 配成一对，{2} 出栈"},
                 {BracketWord::kWhyNoPair, "{1} 与栈顶 {2} 不配对，括号不能匹配"},
                 {BracketWord::kWhyEmptyStack, "栈已空，{1} 没有可配对的左括号"},
             }},
        });
    return words;
}
