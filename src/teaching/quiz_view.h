// The quiz (--quiz): before a step that has a question, the question in the
// trace, the answer read from the input (the line after the one being worked
// on), and whether it was right; each run's score when it ends. At most
// kMostQuestions a run; later steps are shown unasked.
#pragma once

#include "teaching/view.h"

namespace teaching {

class QuizView : public View {
   public:
    static constexpr int kMostQuestions = 30;

    bool wantsQuestions(const Run& run) const override;
    void runStarted(Run& run) override;
    void asking(Run& run, const Question& question) override;
    void runEnded(Run& run, const char* how) override;

   private:
    int asked_ = 0;
    int right_ = 0;
    long long notAsked_ = 0;
};

}  // namespace teaching
