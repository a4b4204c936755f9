/*
 * Builds one table that pairs each word of the whole-run questions with its English and its
 * Chinese text, and hands it out by reference. A caller picks a word, and numbered places such as
 * {1} in its text take the values passed with it. The texts fall into questions, the reasons for
 * their answers, general rules and two short labels for pictures. Both languages carry the same
 * words with the same numbering, so a change to one text's places must be made in the other
 * language and at the callers too.
 */
#include "apps/expression/expression_whole_words.h"

// The argument carries no value that is used: its type alone selects this overload among the other
// wordsOf functions.
const teaching::WordBook& wordsOf(ExpressionWholeWord) {
    using console::Language;
    // Built on the first call and kept until the program ends. For 1+2*3, kWhyMostOperators gets *
    // as {1} and 2 as {3}, since + and * wait together; kWhyLeastCapacity gets 3 as both {1} and
    // {3}, since 1, 2 and 3 are all held when 3 is pushed. Texts broken over two source lines are
    // joined as they stand, so the blank at the end of the first piece must stay. The English
    // kExpression ends in a blank because the expression follows it directly.
    static const teaching::Words<ExpressionWholeWord> words(
        "expression_whole",
        {
            {Language::kEnglish,
             {
                 {ExpressionWholeWord::kAskMostOperators,
                  "how many operators did opter hold at most at once, besides the bottom #?"},
                 {ExpressionWholeWord::kWhyMostOperators,
                  "opter was fullest when {1} was pushed: {2}, {3} besides #"},
                 {ExpressionWholeWord::kWhyNoOperator, "opter never held more than its bottom #"},
                 {ExpressionWholeWord::kAskOperatorsAt,
                  "what did opter hold when character {1}, {2}, was read? (bottom to top, "
                  "blanks between, # too)"},
                 {ExpressionWholeWord::kWhyOperatorsAt,
                  "when {1} was read, opter held the operators still waiting for their right "
                  "operands: {2}"},
                 {ExpressionWholeWord::kAskLeastCapacity,
                  "how many places does opval need at least for this expression?"},
                 {ExpressionWholeWord::kWhyLeastCapacity,
                  "opval was fullest when {1} was pushed: {2}, {3} at once"},
                 {ExpressionWholeWord::kWhyCapacityAtStart,
                  "opval was fullest as the run began, with what earlier lines left: {1}, {2} at "
                  "once"},
                 {ExpressionWholeWord::kAskPostfix,
                  "write the expression in postfix form (numbers and operators, blanks between)"},
                 {ExpressionWholeWord::kWhyPostfix,
                  "each number as it was read, each operator as a reduction applied it: {1}"},
                 {ExpressionWholeWord::kExpression, "expression: "},
                 {ExpressionWholeWord::kCharacterAt, "character {1}"},
                 {ExpressionWholeWord::kRuleMostOperators,
                  "an operator waits on opter until one that binds no tighter, or its ), comes"},
                 {ExpressionWholeWord::kRuleOperatorsAt,
                  "when a number is read, opter holds the operators waiting for their right "
                  "operands"},
                 {ExpressionWholeWord::kRuleLeastCapacity,
                  "opval needs as many places as it holds values at its fullest"},
                 {ExpressionWholeWord::kRulePostfix,
                  "postfix: the numbers as read, each operator as its reduction applies it"},
             }},
            {Language::kChinese,
             {
                 {ExpressionWholeWord::kAskMostOperators,
                  "opter 中最多同时有几个运算符（不算栈底的 #）？"},
                 {ExpressionWholeWord::kWhyMostOperators, "{1} 入栈时 opter 最满：{2}，除 # 外 {3} 个"},
                 {ExpressionWholeWord::kWhyNoOperator, "opter 中除栈底的 # 外从没有别的运算符"},
                 {ExpressionWholeWord::kAskOperatorsAt,
                  "读到第 {1} 个字符 {2} 时 opter 中有什么？（从栈底到栈顶，用空格隔开，含 #）"},
                 {ExpressionWholeWord::kWhyOperatorsAt,
                  "读到 {1} 时，opter 中是仍在等右操作数的运算符：{2}"},
                 {ExpressionWholeWord::kAskLeastCapacity, "这个表达式至少需要 opval 有几个位置？"},
                 {ExpressionWholeWord::kWhyLeastCapacity, "{1} 入栈时 opval 最满：{2}，共 {3} 个值"},
                 {ExpressionWholeWord::kWhyCapacityAtStart,
                  "opval 在开始时（前面的行留下的值）最满：{1}，共 {2} 个值"},
                 {ExpressionWholeWord::kAskPostfix,
                  "写出这个表达式的后缀式（数和运算符之间用空格隔开）"},
                 {ExpressionWholeWord::kWhyPostfix,
                  "数按读入的次序，运算符按归约用到它的次序：{1}"},
                 {ExpressionWholeWord::kExpression, "表达式："},
                 {ExpressionWholeWord::kCharacterAt, "第 {1} 个字符"},
                 {ExpressionWholeWord::kRuleMostOperators,
                  "运算符在 opter 中等待，直到来了不比它优先的运算符或它的 )"},
                 {ExpressionWholeWord::kRuleOperatorsAt,
                  "读到一个数时，opter 中是等右操作数的运算符"},
                 {ExpressionWholeWord::kRuleLeastCapacity, "opval 最满时有几个值，就需要几个位置"},
                 {ExpressionWholeWord::kRulePostfix, "后缀式：数按读入的次序，运算符按归约的次序"},
             }},
        });
    // The reference stays valid after the return because the table is static, so callers may keep
    // it.
    return words;
}
