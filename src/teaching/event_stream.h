// The events as JSON Lines for a sink (the --trace-json file, the web page's
// panel): every event of every run, one JSON object each, with the menu item,
// the run's number and the event's number first; and the session's events
// that belong to no run, as they are. A sink that fails is
// dropped after one line on standard error; the session goes on.
#pragma once

#include <cstddef>

#include <string_view>

#include "teaching/view.h"

namespace teaching {

class EventStream : public View {
   public:
    explicit EventStream(EventSink& sink) : sink_(&sink) {}

    bool wantsFields() const override { return true; }
    bool wantsSteps(const Run& run) const override;
    void event(Run& run, const Event& event) override;
    void runEnded(Run& run, const char* how) override;
    // Written whole, at once.
    void sessionEvent(std::string_view json) override;
    void flush() override;

   private:
    void drop();

    EventSink* sink_;  // null once it failed
    // The head of the events of the run `headRun_`: {"item":I,"run":R,"step":
    // (`headStart_` bytes), then room for the event's number.
    char head_[96] = {};
    std::size_t headStart_ = 0;
    long long headRun_ = -1;
};

}  // namespace teaching
