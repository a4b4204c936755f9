// A student's record as JSON Lines for a sink (sqstack --record=FILE): what
// a teacher needs of each run and nothing more. Of each run its "run" event
// with the item, the run's number, the format's version and its title (not
// its stacks, line or grid); each question's note and "answer" event; and
// its "end" event with the score. Every other step is left out, so that a
// long run stays a few lines. The events keep their numbers in their run.
// A sink that fails is dropped after one line on standard error; the
// session goes on.
#pragma once

#include <string>
#include <string_view>

#include "teaching/view.h"

namespace teaching {

class RecordView : public View {
   public:
    explicit RecordView(EventSink& sink) : sink_(&sink) {}

    bool wantsFields() const override { return true; }
    // Of the steps' events it keeps none.
    bool wantsStepFields() const override { return false; }
    void event(Run& run, const Event& event) override;
    void runEnded(Run& run, const char* how) override;
    void sessionEvent(std::string_view json) override;
    void flush() override;

   private:
    void drop();

    EventSink* sink_;   // null once it failed
    std::string line_;  // the event being written
};

}  // namespace teaching
