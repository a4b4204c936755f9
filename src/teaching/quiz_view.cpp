#include "teaching/quiz_view.h"

#include "console/console.h"
#include "teaching/trace.h"

namespace teaching {

namespace {

// An answer as it is compared: without blanks, and in lower case unless
// case matters.
std::string normalized(const std::string& answer, bool caseMatters) {
    std::string result;
    for (char c : answer) {
        if (c == ' ' || c == '\t') continue;
        result += !caseMatters && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

}  // namespace

bool QuizView::wantsQuestions(const Run&) const {
    // Past the most questions a run asks, a question is only counted.
    return true;
}

void QuizView::runStarted(Run&) {
    asked_ = 0;
    right_ = 0;
    notAsked_ = 0;
}

void QuizView::asking(Run& run, const Question& question) {
    if (run.quiet()) return;
    if (asked_ >= kMostQuestions) {
        ++notAsked_;
        return;
    }
    ++asked_;
    // The question goes out before the events of its step.
    run.emit("note", [&question](Event& e) {
        e.field("question", question.text);
        e.custom("choices", [&question](JsonWriter& json) {
            json.beginArray();
            for (const std::string& choice : question.choices) json.value(choice);
            json.endArray();
        });
    });
    Screen& screen = run.visit().screen();
    screen.show(say(Word::kAsk, question.text));
    const std::string reply = normalized(console::in().readAside(), question.caseMatters);
    const bool right =
        !reply.empty() &&
        (reply == normalized(question.answer, question.caseMatters) ||
         (!question.alias.empty() && reply == normalized(question.alias, question.caseMatters)));
    if (right) {
        ++right_;
        screen.show(say(Word::kRight));
    } else {
        screen.show(say(Word::kAnswerWas, question.answer));
    }
}

void QuizView::runEnded(Run& run, const char*) {
    if (asked_ == 0) return;
    std::string score = say(Word::kScore, right_, asked_);
    if (notAsked_ > 0) score += say(Word::kNotAsked, notAsked_);
    run.visit().screen().show(score);
}

}  // namespace teaching
