/*
 * Holds the English and Chinese wording of two questions about s after a run of commands: what its
 * top is and what its size is. Each question has an asking text, a reason that takes {1} and {2},
 * and a rule with no places to fill. Both languages carry the same keys and the same place
 * numbers, so a caller can fill a text without knowing its language.
 */
#include "stack/stack_commands/stack_whole_words.h"

// The argument's value is ignored: its type alone selects this overload.
const teaching::WordBook& wordsOf(StackWholeWord) {
    using console::Language;
    // Static because rule() stores the address of the returned book, which has to outlive the
    // call.
    static const teaching::Words<StackWholeWord> words(
        "stack_whole",
        {
            {Language::kEnglish,
             {
                 {StackWholeWord::kAskTopAfter, "which value is on top of s after the commands?"},
                 {StackWholeWord::kWhyTopAfter,
                  "after the last command s holds {1}: its top is {2}, the value pushed last and "
                  "not popped"},
                 {StackWholeWord::kAskSizeAfter, "how many values does s hold after the commands?"},
                 {StackWholeWord::kWhySizeAfter,
                  "after the last command s holds {1}: {2} values, the pushes since the clear "
                  "less the pops"},
                 {StackWholeWord::kRuleTopAfter,
                  "the top is the value pushed last that no pop has taken off"},
                 {StackWholeWord::kRuleSizeAfter,
                  "the size is the values pushed since the clear less those popped"},
             }},
            {Language::kChinese,
             {
                 {StackWholeWord::kAskTopAfter, "这些操作之后 s 的栈顶是哪个值？"},
                 {StackWholeWord::kWhyTopAfter,
                  "最后一个操作之后 s 为 {1}：栈顶是 {2}，即最后入栈且没有出栈的值"},
                 {StackWholeWord::kAskSizeAfter, "这些操作之后 s 中有几个值？"},
                 {StackWholeWord::kWhySizeAfter,
                  "最后一个操作之后 s 为 {1}：共 {2} 个值，即置空后入栈的个数减去出栈的个数"},
                 {StackWholeWord::kRuleTopAfter, "栈顶是最后入栈、还没有被出栈取走的值"},
                 {StackWholeWord::kRuleSizeAfter, "栈中值的个数是置空后入栈的个数减去出栈的个数"},
             }},
        });
    return words;
}
