/*
 * Supplies the English and Chinese text of the stack commands: run titles, the lines for growing,
 * pushing, popping and clearing, and the quiz question on a pop. A text is named by its key and
 * has numbered places, so a number must mean the same value in both languages.
 */
#include "stack/stack_commands/stack_words.h"

// Overload resolution on the key's type picks this book; which StackWord is passed makes no
// difference.
const teaching::WordBook& wordsOf(StackWord) {
    using console::Language;
    // Built on the first call and kept until the program ends, so pointers held in a Rule stay
    // good. In kGrow, {1} is the old capacity, {2} the new one: 4, 8 and 4 give "grow: capacity 4
    // -> 8, 4 elements copied".
    static const teaching::Words<StackWord> words(
        "stack",
        {
            {Language::kEnglish,
             {
                 {StackWord::kRulePopTakesTop, "a pop takes the top, the value pushed last"},
                 {StackWord::kName, "stack commands"},
                 {StackWord::kTitleCreate, "create stack"},
                 {StackWord::kTitleShow, "show stack"},
                 {StackWord::kTitlePush, "push {1}"},
                 {StackWord::kTitlePop, "pop"},
                 {StackWord::kTitleGetTop, "get top"},
                 {StackWord::kTitleClear, "clear stack"},
                 {StackWord::kGrow, "grow: capacity {1} -> {2}, {3} elements copied"},
                 {StackWord::kPushValue, "push {1}"},
                 {StackWord::kPopValue, "pop {1}"},
                 {StackWord::kCleared, "clear: {1} elements dropped, capacity {2} kept"},
                 {StackWord::kAskPopValue, "pop: which value comes off?"},
                 {StackWord::kWhyPopValue, "a pop takes the top, the value pushed last: {1}"},
             }},
            {Language::kChinese,
             {
                 {StackWord::kRulePopTakesTop, "出栈取走栈顶，即最后入栈的值"},
                 {StackWord::kName, "顺序栈的基本操作"},
                 {StackWord::kTitleCreate, "建栈"},
                 {StackWord::kTitleShow, "显示栈"},
                 {StackWord::kTitlePush, "入栈 {1}"},
                 {StackWord::kTitlePop, "出栈"},
                 {StackWord::kTitleGetTop, "取栈顶"},
                 {StackWord::kTitleClear, "置空栈"},
                 {StackWord::kGrow, "扩容：容量 {1} -> {2}，复制 {3} 个元素"},
                 {StackWord::kPushValue, "入栈 {1}"},
                 {StackWord::kPopValue, "出栈 {1}"},
                 {StackWord::kCleared, "置空：丢弃 {1} 个元素，容量 {2} 不变"},
                 {StackWord::kAskPopValue, "出栈：弹出的是哪个值？"},
                 {StackWord::kWhyPopValue, "出栈取走栈顶，即最后入栈的值 {1}"},
             }},
        });
    return words;
}
