/*
 * Holds the texts of practice in English and Chinese and gives them out as one word book. A number
 * in braces names a value, not its position, so each language can order the values its own way:
 * with 3 of 10 rules mastered, the English kStart has the 3 first and the Chinese one the 10.
 * kNotYet and kMastered are tails to a rule's words, which is why the English ones begin with a
 * space and the Chinese ones, with their wide brackets, do not.
 */
#include "program/practice_words.h"

// The parameter has no name because its value is not used: its type alone selects this overload. A
// word added to PracticeWord needs its text under both languages.
const teaching::WordBook& wordsOf(PracticeWord) {
    using console::Language;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // good.
    static const teaching::Words<PracticeWord> words(
        "practice",
        {
            {Language::kEnglish,
             {
                 {PracticeWord::kStart,
                  "\n\tPractice: {1} of {2} rules mastered, {3} due for review."},
                 {PracticeWord::kAiming, "\n\tNext: {1}\n\t({2}, level {3})"},
                 {PracticeWord::kFree,
                  "\n\tEvery rule you have met is mastered and none is due: new exercises at "
                  "the top level."},
                 {PracticeWord::kAsked, "\n\tThis run asked about: {1}"},
                 {PracticeWord::kNowMastered, "\n\tnow mastered: {1} ({2})"},
                 {PracticeWord::kNoLongerMastered, "\n\tnot mastered any more: {1} ({2})"},
                 {PracticeWord::kNextOrEnd, "\n\tEnter: another exercise; q and Enter: the end. "},
                 {PracticeWord::kTable, "\n\tYour rules:"},
                 {PracticeWord::kNotYetGroup, "\tNot mastered yet:"},
                 {PracticeWord::kDueGroup, "\tMastered, due for review now:"},
                 {PracticeWord::kMasteredGroup, "\tMastered:"},
                 {PracticeWord::kNeverAskedGroup, "\tNever asked:"},
                 {PracticeWord::kNotYet, " ({1} of the last {2} right)"},
                 {PracticeWord::kMastered, " (review on {1})"},
                 {PracticeWord::kBetween, "; "},
             }},
            {Language::kChinese,
             {
                 {PracticeWord::kStart, "\n\t练习：已掌握 {2} 条规则中的 {1} 条，{3} 条到了复习的时候。"},
                 {PracticeWord::kAiming, "\n\t下一题：{1}\n\t（{2}，第 {3} 级）"},
                 {PracticeWord::kFree, "\n\t遇到过的规则都已掌握，也没有要复习的：换成最高一级的新练习。"},
                 {PracticeWord::kAsked, "\n\t这一轮问到的规则：{1}"},
                 {PracticeWord::kNowMastered, "\n\t现在已掌握：{1}（{2}）"},
                 {PracticeWord::kNoLongerMastered, "\n\t不再算掌握：{1}（{2}）"},
                 {PracticeWord::kNextOrEnd, "\n\t回车：再来一题；q 回车：结束。"},
                 {PracticeWord::kTable, "\n\t你的规则："},
                 {PracticeWord::kNotYetGroup, "\t尚未掌握："},
                 {PracticeWord::kDueGroup, "\t已掌握，现在该复习了："},
                 {PracticeWord::kMasteredGroup, "\t已掌握："},
                 {PracticeWord::kNeverAskedGroup, "\t从未问过："},
                 {PracticeWord::kNotYet, "（最近 {2} 次中答对 {1} 次）"},
                 {PracticeWord::kMastered, "（{1} 复习）"},
                 {PracticeWord::kBetween, "；"},
             }},
        });
    return words;
}
