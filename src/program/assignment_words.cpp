/*
 * Holds the session's messages in English and Chinese, built into one word book on first use and
 * shared by all callers.
 */
#include "program/assignment_words.h"

// The parameter has no name because its value isn't used: its type alone picks this overload.
const teaching::WordBook& wordsOf(AssignmentWord) {
    using console::Language;
    // A static local, so the returned reference stays good after the call. Both languages must use
    // the same placeholder numbers, as the caller passes one list of arguments: for kAttempt the
    // assignment, the student, the attempt.
    static const teaching::Words<AssignmentWord> words(
        "assignment",
        {
            {Language::kEnglish,
             {
                 {AssignmentWord::kAskName, "\n\tYour name, or your student number: "},
                 {AssignmentWord::kAttempt, "\n\tAssignment {1}, {2}, attempt {3}"},
                 {AssignmentWord::kScore, "\n\tAssignment {1}, attempt {2}: {3}"},
                 {AssignmentWord::kAnotherAttempt,
                  "\n\tAnother attempt, with new exercises? (y/n) "},
                 {AssignmentWord::kLastAttempt, "\n\tThat was the last of its {1} attempts."},
                 {AssignmentWord::kOnlyAttempt, "\n\tThat was its only attempt."},
             }},
            {Language::kChinese,
             {
                 {AssignmentWord::kAskName, "\n\t请输入姓名或学号："},
                 {AssignmentWord::kAttempt, "\n\t作业 {1}，{2}，第 {3} 次"},
                 {AssignmentWord::kScore, "\n\t作业 {1} 第 {2} 次：{3}"},
                 {AssignmentWord::kAnotherAttempt, "\n\t再做一次（换新的练习）吗？(y/n) "},
                 {AssignmentWord::kLastAttempt, "\n\t这是允许的 {1} 次中的最后一次。"},
                 {AssignmentWord::kOnlyAttempt, "\n\t这份作业只能做一次。"},
             }},
        });
    return words;
}
