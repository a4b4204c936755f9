/*
 * Holds the Tower of Hanoi's texts in English and Chinese, keyed by HanoiWord, and hands them out
 * as one book. The book is a function-local static, built on the first call and shared by later
 * ones, so the returned reference stays good after the call.
 */
#include "puzzles/hanoi/hanoi_words.h"

const teaching::WordBook& wordsOf(HanoiWord) {
    using console::Language;
    // Placeholders may repeat or be left out of order. For the call hanoi(3,A,B,C), kWhyHanoi
    // reads "disk 3 goes A to C, the smaller ones wait on B": {1} is used twice, {3} is the rod
    // between. Around that move, kWhyHanoiFirst takes A and B, kWhyHanoiSecond B and C. The
    // one-disk title is separate for the English singular; the Chinese texts are equal.
    static const teaching::Words<HanoiWord> words(
        "hanoi",
        {
            {Language::kEnglish,
             {
                 {HanoiWord::kRuleHanoiSubproblem,
                  "the call on top moves its disk, as its part of the call below"},
                 {HanoiWord::kName, "the Tower of Hanoi"},
                 {HanoiWord::kTitleHanoiOne, "hanoi {1} disk"},
                 {HanoiWord::kTitleHanoi, "hanoi {1} disks"},
                 {HanoiWord::kRecursionStack, "recursion stack"},
                 {HanoiWord::kPeg, "peg {1}: {2}"},
                 {HanoiWord::kOpenCalls, "open calls: {1}"},
                 {HanoiWord::kAskHanoiMove, "disk {1}: from which peg to which? (e.g. AC)"},
                 {HanoiWord::kWhyHanoi,
                  "hanoi({1},{2},{3},{4}): disk {1} goes {2} to {4}, the smaller ones wait on {3}"},
                 {HanoiWord::kWhyHanoiOne,
                  "hanoi(1,{1},{2},{3}) moves its one disk straight from {1} to {3}"},
                 {HanoiWord::kWhyHanoiFirst, "first half of {1}: the smaller disks go {2} to {3}"},
                 {HanoiWord::kWhyHanoiSecond,
                  "second half of {1}: the smaller disks go {2} to {3}"},
             }},
            {Language::kChinese,
             {
                 {HanoiWord::kRuleHanoiSubproblem, "栈顶的调用移动它的盘，是下面那个调用的一部分"},
                 {HanoiWord::kName, "汉诺塔问题"},
                 {HanoiWord::kTitleHanoiOne, "汉诺塔 {1} 个盘"},
                 {HanoiWord::kTitleHanoi, "汉诺塔 {1} 个盘"},
                 {HanoiWord::kRecursionStack, "递归栈"},
                 {HanoiWord::kPeg, "柱 {1}：{2}"},
                 {HanoiWord::kOpenCalls, "未返回的调用：{1}"},
                 {HanoiWord::kAskHanoiMove, "第 {1} 号盘：从哪根柱移到哪根柱？(如 AC)"},
                 {HanoiWord::kWhyHanoi,
                  "hanoi({1},{2},{3},{4})：第 {1} 号盘从 {2} 移到 {4}，较小的盘在 {3} 上等着"},
                 {HanoiWord::kWhyHanoiOne, "hanoi(1,{1},{2},{3}) 只有一个盘，直接从 {1} 移到 {3}"},
                 {HanoiWord::kWhyHanoiFirst, "属于 {1} 的前一半：较小的盘从 {2} 挪到 {3}"},
                 {HanoiWord::kWhyHanoiSecond, "属于 {1} 的后一半：较小的盘从 {2} 移到 {3}"},
             }},
        });
    return words;
}
