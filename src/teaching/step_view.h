// Step mode (--step): after each step's line that the text view showed, a
// wait for the user's answer from a StepSource: Enter the next step, a
// number n the next n steps, c the rest of the run without waits, q the rest
// of the run without lines. The first wait of a visit explains the keys.
// Before a step that the quiz would ask about, the picture of the state it
// finds (unless the quiz shows it).
#pragma once

#include "teaching/text_view.h"
#include "teaching/view.h"

namespace teaching {

class StepView : public View {
   public:
    StepView(StepSource& keys, const TextView& lines, bool pictures = true)
        : keys_(keys), lines_(lines), pictures_(pictures) {}

    bool wantsQuestions(const Run& run) const override;
    void runStarted(Run& run) override;
    void asking(Run& run, const Question& question) override;
    void event(Run& run, const Event& event) override;
    void quieted(Run& run) override;

   private:
    void wait(Run& run);

    StepSource& keys_;
    const TextView& lines_;
    bool pictures_;
    bool quiet_ = false;       // 'q': nothing more of this run
    bool running_ = false;     // 'c': no more waits in this run
    long long freeSteps_ = 0;  // steps still to go without a wait
};

// The step keys a user types on a terminal: the lines that follow the line
// the demonstration is working on. The line end the terminal echoed is taken
// back, so that the trace goes on without a blank line.
class TypedKeys : public StepSource {
   public:
    std::string waitForStep() override;
};

}  // namespace teaching
