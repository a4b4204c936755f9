// The text trace (--trace): each step's line on the screen, at most a budget
// of lines a run, then "... N more steps not shown" when the run ends. With
// the code shown (--code), each step's line comes after the lines of code its
// events ran; in step mode the first step of a run (and its first in
// another listing) after the whole listing, the step's line marked.
#pragma once

#include <utility>
#include <vector>

#include "teaching/view.h"

namespace teaching {

class Listing;

class TextView : public View {
   public:
    // No budget: every line of a run is shown (when someone waits at each
    // step or answers its question).
    static constexpr int kNoBudget = -1;

    // `budget`: the most lines a run shows, or kNoBudget. `marks`: each
    // step's line is preceded by a mark naming its run and step, for a
    // terminal that reads it (the web page's): ESC ] 5179 ; RUN ; STEP BEL.
    // `code`: each line after the lines of code of its step (--code);
    // `listings`: and the whole listing before a run's first step in it.
    explicit TextView(int budget, bool marks = false, bool code = false, bool listings = false)
        : budget_(budget), marks_(marks), code_(code), listings_(code && listings) {}

    bool wantsSteps(const Run& run) const override;
    bool wantsCodeLines() const override { return code_; }
    void runStarted(Run& run) override;
    void event(Run& run, const Event& event) override;
    void asking(Run& run, const Question& question) override;
    void skipped(Run& run, long long n) override;
    void note(Visit& visit, Run* run, const std::string& text) override;
    void quieted(Run& run) override;
    void runEnded(Run& run, const char* how) override;

    // Whether the line of the last event with a line was shown.
    bool shownLast() const { return shownLast_; }

   private:
    bool full() const { return budget_ != kNoBudget && shown_ >= budget_; }
    // The lines of code the events so far ran, shown now (`shown`) or
    // dropped.
    void showCode(Run& run, bool shown);

    int budget_;
    bool marks_;
    bool code_;
    bool listings_;
    const Listing* listed_ = nullptr;  // the listing the run showed last
    // The lines of code of the step's events so far, each once, in order.
    std::vector<std::pair<const Listing*, int>> ran_;
    bool quiet_ = false;  // the run in progress was asked to be quiet
    int shown_ = 0;
    long long hidden_ = 0;
    bool shownLast_ = false;
};

}  // namespace teaching
