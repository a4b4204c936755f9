/*
 * Supplies the English and Chinese wording of the question about how many solver calls are open at
 * a given move. wordsOf reads nothing from its argument: the enum type alone selects this
 * overload, and later calls return the book built by the first.
 */
#include "puzzles/hanoi/hanoi_whole_words.h"

const teaching::WordBook& wordsOf(HanoiWholeWord) {
    using console::Language;
    // The placeholder numbers follow the enum's list, so a number must keep its meaning in both
    // languages.
    static const teaching::Words<HanoiWholeWord> words(
        "hanoi_whole",
        {
            {Language::kEnglish,
             {
                 {HanoiWholeWord::kAskOpenCalls, "how many calls were open when move {1} was made?"},
                 {HanoiWholeWord::kWhyOpenCalls,
                  "at move {1} (disk {2} from {3} to {4}) the calls open were {5}: {6}, the one "
                  "on top making the move"},
                 {HanoiWholeWord::kRuleOpenCalls,
                  "a move is made by the call on top; every call below it is still open"},
             }},
            {Language::kChinese,
             {
                 {HanoiWholeWord::kAskOpenCalls, "走第 {1} 步时有几个调用尚未返回？"},
                 {HanoiWholeWord::kWhyOpenCalls,
                  "第 {1} 步（盘 {2} 从 {3} 到 {4}）时未返回的调用是 {5}：共 {6} 个，由栈顶的调用走这一步"},
                 {HanoiWholeWord::kRuleOpenCalls, "每一步由栈顶的调用完成，它下面的调用都还没有返回"},
             }},
        });
    return words;
}
