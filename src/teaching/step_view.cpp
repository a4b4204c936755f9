#include "teaching/step_view.h"

#include "console/console.h"
#include "teaching/question.h"
#include "teaching/trace.h"
#include "teaching/waits.h"

namespace teaching {

std::string TypedKeys::waitForStep() {
    std::string answer = console::in().readAside();
    console::out().takeBackLine();
    return answer;
}

bool StepView::wantsQuestions(const Run&) const {
    // No picture is shown for the rest of a run that goes on without waits.
    return pictures_ && !quiet_ && !running_;
}

void StepView::asking(Run& run, const Question& question) {
    if (!pictures_ || quiet_ || running_ || question.picturedByItsLine) return;
    for (const std::string& line : question.picture) run.visit().screen().show(line);
}

void StepView::runStarted(Run&) {
    quiet_ = false;
    running_ = false;
    freeSteps_ = 0;
}

void StepView::event(Run& run, const Event& event) {
    // The text view must have handled this same event first, or shownLast() still tells of the
    // line before.
    if (event.hasLine() && lines_.shownLast() && !run.ending()) wait(run);
}

void StepView::quieted(Run&) {
    quiet_ = true;
}

void StepView::wait(Run& run) {
    if (running_) return;
    if (freeSteps_ > 0) {
        --freeSteps_;
        return;
    }
    Screen& screen = run.visit().screen();
    // The step waited at is on the screen while the user decides.
    console::out().flush();
    for (;;) {
        if (!screen.hinted() && keys_.wantsHint()) {
            screen.setHinted(true);
            screen.show(say(Word::kStepHint));
        }
        std::string answer;
        {
            const WaitForUser waiting;
            for (char c : keys_.waitForStep())
                if (c != ' ' && c != '\t') answer += c;
        }
        if (answer.empty()) return;
        if (answer == "c" || answer == "C") {
            running_ = true;
            return;
        }
        if (answer == "q" || answer == "Q") {
            run.quieten();
            return;
        }
        if (answer.find_first_not_of("0123456789") == std::string::npos) {
            // n steps: this one and n - 1 more without a wait (huge n: the run).
            if (answer.size() > 12) {
                running_ = true;
            } else {
                const long long n = std::stoll(answer);
                freeSteps_ = n > 1 ? n - 1 : 0;
            }
            return;
        }
        // Not a key: the hint again.
        screen.setHinted(false);
    }
}

}  // namespace teaching
