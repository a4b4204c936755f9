/*
 * Holds the English and Chinese words for the review at an exam's end, as one table keyed by
 * AttemptEndWord.
 */
#include "program/attempt_end_words.h"

const teaching::WordBook& wordsOf(AttemptEndWord) {
    using console::Language;
    // Built on the first call and kept, so the returned reference stays good; a new enumerator
    // needs its line in both languages.
    static const teaching::Words<AttemptEndWord> words(
        "attempt_end",
        {
            {Language::kEnglish,
             {
                 {AttemptEndWord::kAnswers, "The answers, question by question:"},
                 {AttemptEndWord::kReply, "your answer: {1}; {2}"},
                 {AttemptEndWord::kLeave, "\n\tPress Enter to end the exam. "},
             }},
            {Language::kChinese,
             {
                 {AttemptEndWord::kAnswers, "逐题看答案："},
                 {AttemptEndWord::kReply, "你的回答：{1}；{2}"},
                 {AttemptEndWord::kLeave, "\n\t按回车键结束考试。"},
             }},
        });
    return words;
}
