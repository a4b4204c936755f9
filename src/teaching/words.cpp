/*
 * Holds the teaching floor's own texts, and the lookup and filling that every place's book shares.
 * say() in the header finds a book through wordsOf(), takes the word's pattern from text(), which
 * falls back to English, and hands it with the values to fill(). The patterns are plain C strings
 * that stay in the table; only fill() builds a new string.
 */
#include "teaching/words.h"

#include "console/console.h"

namespace teaching {

// The fallback is made word by word, so a table may lack single words. An index past the end is
// null in Words::entry for both languages and comes out as the empty string. The result is never
// null, which fill() relies on, since it reads its pattern without a check.
const char* WordBook::text(std::size_t i, console::Language language) const {
    const char* found = entry(i, language);
    if (found == nullptr) found = entry(i, console::Language::kEnglish);
    return found != nullptr ? found : "";
}

// Asks for the menu's language at each call and keeps nothing, so the next text follows a change
// of language.
const char* WordBook::text(std::size_t i) const {
    return text(i, console::menuLanguage());
}

// The argument's value is not used: its type alone selects this overload when the header's
// templates call wordsOf(word), so any Word gives the same book.
const WordBook& wordsOf(Word) {
    using console::Language;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good. Each text is stored at its Word's index: the order of the entries does not matter, a
    // repeated Word would keep its last text, and one left out stays null and is said in English.
    // The numbers in the places refer to the order of say()'s arguments, so a translation may turn
    // them round: kScore with 3 and 5 reads "score: 3 of 5" in English, while the Chinese text
    // names the 5 first.
    static const Words<Word> words(
        "teaching",
        {
            {Language::kEnglish,
             {
                 {Word::kHeading, "stacks are written bottom to top: [bottom ... top]"},
                 {Word::kStepHint,
                  "Enter: next step  5 Enter: 5 steps  c Enter: run on  q Enter: quiet"},
                 {Word::kNotShown, "... {1} more steps not shown"},
                 {Word::kMoreBelow, "... ({1} more)"},
                 {Word::kBefore, "{1} now: {2}"},
                 {Word::kAsk, "? {1}"},
                 {Word::kRight, "right"},
                 {Word::kWrong, "not quite: the answer is {1}"},
                 {Word::kShown, "the answer is {1}"},
                 {Word::kAskAgain, "answer with {1}"},
                 {Word::kScore, "score: {1} of {2}"},
                 {Word::kNotAsked, "; {1} steps not asked"},
                 {Word::kNoMoreQuestions,
                  "{1} questions asked: no more in this run, the steps go on"},
                 {Word::kFormsNumber, "a whole number"},
                 {Word::kFormsCharacter, "one character (a blank as space)"},
                 {Word::kFormsDigit, "a digit of base {1} (0-{2}) or its value"},
                 {Word::kFormsYesNo, "y (yes) or n (no)"},
                 {Word::kFormsRelation, "< (push), > (reduce) or = (pair)"},
                 {Word::kFormsPegs, "two pegs, from and to, such as AC or A to C"},
                 {Word::kFormsPushSkip, "p (push) or s (skip)"},
                 {Word::kFormsColumn, "a column from 1 to {1}"},
                 {Word::kFormsWay, "r, d, l or u (right, down, left, up), or b (back)"},
                 {Word::kFormsSymbols, "symbols with blanks between them, such as # + ("},
                 {Word::kRepliesYes, "yes"},
                 {Word::kRepliesNo, "no"},
                 {Word::kRepliesPush, "push"},
                 {Word::kRepliesReduce, "reduce"},
                 {Word::kRepliesPair, "pair"},
                 {Word::kRepliesPushItem, "push|take"},
                 {Word::kRepliesSkip, "skip"},
                 {Word::kRepliesRight, "right"},
                 {Word::kRepliesDown, "down"},
                 {Word::kRepliesLeft, "left"},
                 {Word::kRepliesUp, "up"},
                 {Word::kRepliesBack, "back"},
                 {Word::kRepliesSpace, "space|blank"},
                 {Word::kRepliesTo, "to"},
                 {Word::kRepliesFrom, "from"},
                 {Word::kCodeRuns, "line {1} runs: {2}"},
                 {Word::kCodeHolds, "line {1}: {2} holds"},
                 {Word::kCodeFails, "line {1}: {2} does not hold"},
                 {Word::kCodeGives, "line {1}: {2} gives {3}"},
                 {Word::kCodeSoRuns, "{1}, so line {2} runs: {3}"},
             }},
            {Language::kChinese,
             {
                 {Word::kHeading, "栈从栈底写到栈顶：[栈底 ... 栈顶]"},
                 {Word::kStepHint,
                  "回车：下一步  5 回车：走 5 步  c 回车：走完本次  q 回车：不再显示"},
                 {Word::kNotShown, "…… 另有 {1} 步未显示"},
                 {Word::kMoreBelow, "... (另 {1} 个)"},
                 {Word::kBefore, "此时的 {1}：{2}"},
                 {Word::kAsk, "? {1}"},
                 {Word::kRight, "答对了"},
                 {Word::kWrong, "答错了：答案是 {1}"},
                 {Word::kShown, "答案是 {1}"},
                 {Word::kAskAgain, "请这样回答：{1}"},
                 {Word::kScore, "得分：{2} 题答对 {1} 题"},
                 {Word::kNotAsked, "；另有 {1} 步未提问"},
                 {Word::kNoMoreQuestions, "本次已问 {1} 题，不再提问，步骤照常进行"},
                 {Word::kFormsNumber, "一个整数"},
                 {Word::kFormsCharacter, "一个字符（空白写作 空格）"},
                 {Word::kFormsDigit, "{1} 进制的一个数字（0-{2}）或它的值"},
                 {Word::kFormsYesNo, "y（是）或 n（否）"},
                 {Word::kFormsRelation, "<（入栈）、>（归约）或 =（配对）"},
                 {Word::kFormsPegs, "两根柱子，从哪到哪，如 AC 或 A 到 C"},
                 {Word::kFormsPushSkip, "p（装入）或 s（跳过）"},
                 {Word::kFormsColumn, "1 到 {1} 的列号"},
                 {Word::kFormsWay, "r、d、l、u（右、下、左、上）或 b（回退）"},
                 {Word::kFormsSymbols, "用空格隔开的符号，如 # + ("},
                 {Word::kRepliesYes, "是|对|是的"},
                 {Word::kRepliesNo, "否|不|不是"},
                 {Word::kRepliesPush, "入栈|进栈|压栈"},
                 {Word::kRepliesReduce, "归约|规约"},
                 {Word::kRepliesPair, "配对|匹配"},
                 {Word::kRepliesPushItem, "装入|装|入栈|放入"},
                 {Word::kRepliesSkip, "跳过|不装"},
                 {Word::kRepliesRight, "右|向右"},
                 {Word::kRepliesDown, "下|向下"},
                 {Word::kRepliesLeft, "左|向左"},
                 {Word::kRepliesUp, "上|向上"},
                 {Word::kRepliesBack, "回退|后退|退回|回"},
                 {Word::kRepliesSpace, "空格|空白"},
                 {Word::kRepliesTo, "到|移到|至"},
                 {Word::kRepliesFrom, "从"},
                 {Word::kCodeRuns, "执行第 {1} 行：{2}"},
                 {Word::kCodeHolds, "第 {1} 行：{2} 成立"},
                 {Word::kCodeFails, "第 {1} 行：{2} 不成立"},
                 {Word::kCodeGives, "第 {1} 行：{2} 得 {3}"},
                 {Word::kCodeSoRuns, "{1}，所以执行第 {2} 行：{3}"},
             }},
        });
    return words;
}

// Goes through the pattern once and never through the values, so a "{2}" inside a value stays as
// it is. With the values "S" and "[a b]", "{1} now: {2}" becomes "S now: [a b]".
std::string fill(const char* pattern, const std::string* values, std::size_t count) {
    std::string result;
    const char* text = pattern;  // the start of the words not yet copied
    for (const char* p = pattern; *p != '\0'; ++p) {
        // The tests run from left to right and stop at the first that fails, so p[2] is read only
        // after a digit and nothing past the final NUL is touched. "{0}", "{10}" and a lone brace
        // do not match and are copied as ordinary text.
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
            result.append(text, static_cast<std::size_t>(p - text));
            const auto k = static_cast<std::size_t>(p[1] - '1');
            // A place without a value vanishes: "{1} of {2}" with the single value "3" gives "3 of
            // ".
            if (k < count) result += values[k];
            // Moves p to the closing brace, and the loop's own step then passes it; text starts
            // just after it, so the place itself is not copied.
            p += 2;
            text = p + 1;
        }
    }
    // Adds what follows the last place, or the whole pattern when it has none.
    return result.append(text);
}

}  // namespace teaching
