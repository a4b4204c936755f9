#include "teaching/event_stream.h"

#include "console/platform/platform.h"
#include "teaching/trace.h"

namespace teaching {

bool EventStream::wantsSteps(const Run&) const {
    return sink_ != nullptr;
}

void EventStream::event(Run& run, const Event& event) {
    if (sink_ == nullptr) return;
    const std::string& body = event.json();
    line_.clear();
    line_ += "{\"item\":";
    line_ += std::to_string(run.item());
    line_ += ",\"run\":";
    line_ += std::to_string(run.number());
    line_ += ",\"step\":";
    line_ += std::to_string(event.number());
    line_ += ',';
    line_.append(body, 1, std::string::npos);
    if (!sink_->write(line_)) drop();
}

void EventStream::runEnded(Run&, const char*) {
    flush();
}

void EventStream::flush() {
    if (sink_ != nullptr && !sink_->flush()) drop();
}

void EventStream::drop() {
    console::platform::writeErrorLine("sqstack: cannot write " + sink_->name() +
                                      "; the event trace stops here");
    sink_ = nullptr;
}

}  // namespace teaching
