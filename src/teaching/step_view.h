// Step mode (--step): after each step's line that the text view showed, a
// wait for the user's answer from a StepSource: Enter the next step, a
// number n the next n steps, c the rest of the run without waits, q the rest
// of the run without lines. The first wait of a visit explains the keys.
#pragma once

#include "teaching/text_view.h"
#include "teaching/view.h"

namespace teaching {

class StepView : public View {
   public:
    StepView(StepSource& keys, const TextView& lines) : keys_(keys), lines_(lines) {}

    void runStarted(Run& run) override;
    void event(Run& run, const Event& event) override;

   private:
    void wait(Run& run);

    StepSource& keys_;
    const TextView& lines_;
    bool running_ = false;     // 'c': no more waits in this run
    long long freeSteps_ = 0;  // steps still to go without a wait
};

// The step keys a user types on a terminal: the lines that follow the line
// the demonstration is working on.
class TypedKeys : public StepSource {
   public:
    std::string waitForStep() override;
};

}  // namespace teaching
