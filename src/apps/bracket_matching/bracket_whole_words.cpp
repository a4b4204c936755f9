/*
 * Holds the English and Chinese sentences for the questions about a whole bracket-matching run,
 * keyed by an enum. Callers name a sentence by its enum value and supply the arguments, which fill
 * the numbered places in the text. Both languages list the same twelve keys, and a key added to
 * one needs its counterpart in the other.
 */
#include "apps/bracket_matching/bracket_whole_words.h"

// The parameter is unnamed because only its type matters: it lets overload resolution pick this
// book for this enum.
const teaching::WordBook& wordsOf(BracketWholeWord) {
    using console::Language;
    // Built on the first call and kept for the rest of the program. The number in braces is the
    // argument's position, not its place in the sentence, so a translation may reorder them: the
    // Chinese text for the deepest stack puts {2} before {1}. Changing the order of arguments at a
    // call therefore means changing both languages. For "(a[" the English one reads: the stack was
    // deepest when [, character 3, was pushed: [( [], depth 2.
    static const teaching::Words<BracketWholeWord> words(
        "brackets_whole",
        {
            {Language::kEnglish,
             {
                 {BracketWholeWord::kAskDeepest,
                  "how deep did the bracket stack get (the most opening brackets on it at once)?"},
                 {BracketWholeWord::kWhyDeepest,
                  "the stack was deepest when {1}, character {2}, was pushed: {3}, depth {4}"},
                 {BracketWholeWord::kWhyNoBracket, "no opening bracket was pushed: 0"},
                 {BracketWholeWord::kAskFirstUnpaired,
                  "at which character (from 1) is the first bracket that does not pair? (0 if "
                  "the line pairs)"},
                 {BracketWholeWord::kWhyWrongCloser,
                  "{1}, character {2}, does not close the top {3}: the scan stops there"},
                 {BracketWholeWord::kWhyExtraCloser,
                  "{1}, character {2}, comes to an empty stack: it has nothing to close"},
                 {BracketWholeWord::kWhyUnclosed,
                  "the line ends with {1} still open: the first, {2}, character {3}, never "
                  "closes"},
                 {BracketWholeWord::kWhyAllPair, "every bracket pairs and the stack ends empty: 0"},
                 {BracketWholeWord::kRuleDeepest,
                  "each opening bracket waits on the stack until its closer comes"},
                 {BracketWholeWord::kRuleUnpairedCloser,
                  "a closing bracket that closes no top stops the scan: it does not pair"},
                 {BracketWholeWord::kRuleUnclosedOpener,
                  "opening brackets left at the line's end: the first of them does not pair"},
                 {BracketWholeWord::kRuleEveryBracketPairs,
                  "every bracket pairs when the stack ends empty: 0"},
             }},
            {Language::kChinese,
             {
                 {BracketWholeWord::kAskDeepest, "括号栈最深有几层（同时最多有几个左括号）？"},
                 {BracketWholeWord::kWhyDeepest, "第 {2} 个字符 {1} 入栈时栈最深：{3}，共 {4} 个括号"},
                 {BracketWholeWord::kWhyNoBracket, "没有左括号入栈：0"},
                 {BracketWholeWord::kAskFirstUnpaired,
                  "第一个不能配对的括号是第几个字符（从 1 数起；全部配对答 0）？"},
                 {BracketWholeWord::kWhyWrongCloser,
                  "第 {2} 个字符 {1} 与栈顶的 {3} 不配对：扫描在此停止"},
                 {BracketWholeWord::kWhyExtraCloser, "第 {2} 个字符 {1} 遇到空栈：没有可配对的左括号"},
                 {BracketWholeWord::kWhyUnclosed,
                  "行结束时 {1} 仍未闭合：其中最早的 {2}（第 {3} 个字符）没有配对"},
                 {BracketWholeWord::kWhyAllPair, "每个括号都配对，栈最后为空：0"},
                 {BracketWholeWord::kRuleDeepest, "每个左括号在栈中等待，直到它的右括号到来"},
                 {BracketWholeWord::kRuleUnpairedCloser, "与栈顶不配对的右括号使扫描停止：它不能配对"},
                 {BracketWholeWord::kRuleUnclosedOpener, "行结束时栈中剩下左括号：其中最早的不能配对"},
                 {BracketWholeWord::kRuleEveryBracketPairs, "栈最后为空时每个括号都配对：0"},
             }},
        });
    // Returning a reference is sound because the table is static; a plain local would be gone by
    // the time the caller used it.
    return words;
}
