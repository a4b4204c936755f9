/*
 * Describes menu items 1 to 6 as one demonstration. A single static record ties each menu number
 * to its function and labels, and adds the quiz questions with their rules, the word tables, the
 * exercise generator and the code listings. Question and rule names such as "pop-value" also
 * appear in the questions CommandTrace builds, so the two places have to change together.
 */
#include "stack/stack_commands/code.h"
#include "stack/stack_commands/generator.h"
#include "stack/stack_commands/stack_commands.h"
#include "stack/stack_commands/stack_whole_words.h"
#include "stack/stack_commands/stack_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& stackCommandsDemonstration() {
    using teaching::AnswerForm;
    // Static because the record below keeps its address after this call returns.
    static const teaching::Assignable assignable{"1-6", stackCommandsExercise, 1, false, {}, true};
    // The initializers are positional, so their order matters. "pop-value" belongs to a single
    // pop; "top-after" and "size-after" are asked once, at the end of an exercise's last run.
    static const teaching::Demonstration demonstration{
        "stack_commands",
        [](console::Language language) { return teaching::text(StackWord::kName, language); },
        {
            {1, createStack, "1. 创建顺序栈", "1. Create Stack"},
            {2, showStack, "2. 显示顺序栈", "2. Show Stack"},
            {3, push, "3. 入栈", "3. Push to Stack"},
            {4, pop, "4. 出栈", "4. Pop form Stack"},
            {5, getTop, "5. 返回栈顶元素", "5. Get Top of Stack"},
            {6, clear, "6. 置空顺序栈", "6. Clear Stack"},
        },
        "one stack command (create, show, push, pop, get top, clear)",
        {
            {"pop-value",
             AnswerForm::kNumber,
             {teaching::rule("pop-takes-top", StackWord::kRulePopTakesTop)}},
        },
        {&wordsOf(StackWord{}), &wordsOf(StackWholeWord{})},
        "stack_commands",
        &assignable,
        {
            {"top-after",
             AnswerForm::kNumber,
             {teaching::rule("top-after-commands", StackWholeWord::kRuleTopAfter)}},
            {"size-after",
             AnswerForm::kNumber,
             {teaching::rule("size-after-commands", StackWholeWord::kRuleSizeAfter)}},
        },
        {&pushCode(), &popCode(), &getTopCode(), &clearCode()},
    };
    return demonstration;
}
