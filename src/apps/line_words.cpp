/*
 * Holds the English and Chinese texts of the line demonstrations' trace in one table, whose
 * numbered places are filled in by the caller.
 */
#include "apps/line_words.h"

const teaching::WordBook& wordsOf(LineWord) {
    using console::Language;
    // Built once, on the first call, and static so that the returned reference stays valid. Step
    // lines nest: kReadPush is filled first, and its text becomes {2} of kStepNumber, giving "3.
    // read a: push" for step 3.
    static const teaching::Words<LineWord> words(
        "line", {
                    {Language::kEnglish,
                     {
                         {LineWord::kStepNumber, "{1}. {2}"},
                         {LineWord::kVerdictAt, "verdict at step {1}: {2}"},
                         {LineWord::kReadPush, "read {1}: push"},
                         {LineWord::kLine, "line: {1}"},
                         {LineWord::kLineAt, "character {1}"},
                         {LineWord::kGrow, "grow: capacity {1} -> {2}, {3} elements copied"},
                     }},
                    {Language::kChinese,
                     {
                         {LineWord::kStepNumber, "{1}. {2}"},
                         {LineWord::kVerdictAt, "第 {1} 步得出结论：{2}"},
                         {LineWord::kReadPush, "读入 {1}：入栈"},
                         {LineWord::kLine, "行：{1}"},
                         {LineWord::kLineAt, "第 {1} 个字符"},
                         {LineWord::kGrow, "扩容：容量 {1} -> {2}，复制 {3} 个元素"},
                     }},
                });
    return words;
}
