/*
 * Holds the knapsack's texts in English and Chinese, from which the trace and the quiz build their
 * lines. Some texts nest: KnapsackTrace::item first fills kItem, giving for example "W2 = 4", and
 * that result becomes one argument of the push, skip, pop and question texts. The book is built
 * once, on the first call.
 */
#include "puzzles/knapsack/knapsack_words.h"

const teaching::WordBook& wordsOf(KnapsackWord) {
    using console::Language;
    // Argument order differs between similar texts, so check the caller before changing a number.
    // With the volumes 1,8,4,3,5,2 and a backpack of 10, items 1 and 8 go in first and 9 is held.
    // Item 4 is then skipped: kSkipItem gets the item, 4, 9, 10 and reads "skip W2 = 4: 9 + 4 >
    // 10". kWhyTooBig gets 9, 4, 13, 10 and the item last. kBackpack is filled with an empty {3},
    // since the stack's picture is joined to that label separately.
    static const teaching::Words<KnapsackWord> words(
        "knapsack",
        {
            {Language::kEnglish,
             {
                 {KnapsackWord::kRuleItemFits,
                  "held + volume within the backpack: the item goes in"},
                 {KnapsackWord::kRuleItemDoesNotFit,
                  "held + volume more than the backpack: the item is skipped"},
                 {KnapsackWord::kThisExercise, "\tThis exercise: T={1}, W[{2}]={{3}}."},
                 {KnapsackWord::kName, "the backpack problem"},
                 {KnapsackWord::kComma, ", "},
                 {KnapsackWord::kTitleKnapsack, "knapsack volume {1}"},
                 {KnapsackWord::kItem, "W{1} = {2}"},
                 {KnapsackWord::kPushVolume, "push {1}: volume {2}"},
                 {KnapsackWord::kSkipItem, "skip {1}: {3} + {2} > {4}"},
                 {KnapsackWord::kPopVolume, "pop {1}: volume {2}"},
                 {KnapsackWord::kSolutionFound, "solution {1} found"},
                 {KnapsackWord::kItems, "items: {1}"},
                 {KnapsackWord::kBackpack, "backpack holds {1} of {2}: {3}"},
                 {KnapsackWord::kAskPushOrSkip, "{1}, holding {2} of {3}: push or skip? (p/s)"},
                 {KnapsackWord::kWhyFits,
                  "{1} + {2} = {3} is not more than {4}: {5} fits, push it"},
                 {KnapsackWord::kWhyTooBig,
                  "{1} + {2} = {3} is more than {4}: {5} does not fit, skip it"},
             }},
            {Language::kChinese,
             {
                 {KnapsackWord::kRuleItemFits, "已装 + 体积不超过背包：装入"},
                 {KnapsackWord::kRuleItemDoesNotFit, "已装 + 体积超过背包：跳过"},
                 {KnapsackWord::kThisExercise, "\t本次练习：T={1}，W[{2}]={{3}}。"},
                 {KnapsackWord::kName, "背包问题"},
                 {KnapsackWord::kComma, "，"},
                 {KnapsackWord::kTitleKnapsack, "背包 容量 {1}"},
                 {KnapsackWord::kItem, "W{1} = {2}"},
                 {KnapsackWord::kPushVolume, "{1} 入栈：已装 {2}"},
                 {KnapsackWord::kSkipItem, "跳过 {1}：{3} + {2} > {4}"},
                 {KnapsackWord::kPopVolume, "{1} 出栈：已装 {2}"},
                 {KnapsackWord::kSolutionFound, "找到第 {1} 个解"},
                 {KnapsackWord::kItems, "物品：{1}"},
                 {KnapsackWord::kBackpack, "背包已装 {1}，容量 {2}：{3}"},
                 {KnapsackWord::kAskPushOrSkip, "{1}，已装 {2}，容量 {3}：装入还是跳过？(p/s)"},
                 {KnapsackWord::kWhyFits, "{1} + {2} = {3} 不超过 {4}：{5} 装得下，入栈"},
                 {KnapsackWord::kWhyTooBig, "{1} + {2} = {3} 超过 {4}：{5} 装不下，跳过"},
             }},
        });
    return words;
}
