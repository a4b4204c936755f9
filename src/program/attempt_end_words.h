// The words of an attempt's end in an exam: the review of its answers.
#pragma once

#include "teaching/words.h"

enum class AttemptEndWord {
    kAnswers,  // the heading of the answers, question by question
    kReply,    // {1} the reply as typed, {2} the verdict
    kLeave,    // the prompt after an exam's last attempt: Enter ends it
    kCount
};

const teaching::WordBook& wordsOf(AttemptEndWord);
