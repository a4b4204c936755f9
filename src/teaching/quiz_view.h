// The quiz (--quiz): before a step that has a question, the picture of the
// state the step finds and the question in the trace; the answer read from
// the input (the line after the one being worked on) in any of its forms,
// asked again when it is in none; whether it was right, and when not, the
// right answer and the rule that decides it. Each answer is an "answer"
// event; each run's score ends it. At most kMostQuestions a run: the quiz
// says so when it stops asking, and later steps are shown unasked. After a
// run's steps it may ask about the run as a whole (--quiz=whole, and an
// assignment unless it says `whole = no`); those questions count in the
// run's score, not against its most. In an exam's exercise every question
// must be answered (Enter alone asks again) and nothing is said of the
// answer: the assignment's end says it (the exercise keeps each answer).
// says so when it stops asking, and later steps are shown unasked. With the
// code shown (--code), the line about to run comes before the question, and
// a reason names first the line of code that decided.
#pragma once

#include <vector>

#include "teaching/view.h"

namespace teaching {

class QuizView : public View {
   public:
    static constexpr int kMostQuestions = 30;

    // `aboutRuns`: the questions about whole runs are asked outside an
    // assignment too (an assignment's exercise says for its own runs).
    // `code`: the code is shown (--code).
    explicit QuizView(bool aboutRuns = false, bool code = false)
        : aboutRuns_(aboutRuns), code_(code) {}

    bool wantsQuestions(const Run& run) const override;
    bool wantsRunQuestions(const Run& run) const override;
    bool countsQuestions(const Run& run) const override;
    void runStarted(Run& run) override;
    void asking(Run& run, const Question& question) override;
    void unasked(Run& run) override;
    void quieted(Run& run) override;
    void endFields(Run& run, JsonWriter& json) override;
    void runEnded(Run& run, const char* how) override;

   private:
    // Whether the run's next question is asked: it is planned (when the run
    // has a plan) and fewer than the most have been.
    bool asks() const;
    // The run's next question goes by unasked.
    void pass(Run& run);

    bool aboutRuns_;
    bool code_;
    bool quiet_ = false;  // the run in progress was asked to be quiet
    // Of the run in progress: whether it asks about the whole run, and
    // whether it is an exam's.
    bool runQuestions_ = false;
    bool exam_ = false;
    int most_ = kMostQuestions;
    // The numbers of the run's questions asked, when an exercise chose them.
    std::vector<long long> plan_;
    long long seen_ = 0;  // the run's questions so far, asked or not
    int stepsAsked_ = 0;  // of its steps' questions, those asked
    int asked_ = 0;       // all it asked
    int right_ = 0;
    long long notAsked_ = 0;
};

}  // namespace teaching
