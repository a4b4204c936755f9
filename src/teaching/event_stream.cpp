/*
 * Joins a cached head to each event's own JSON and writes both to the sink. The head is rebuilt
 * when the run's number changes. A failed write or flush nulls the sink pointer, which turns later
 * events and flushes into no-ops.
 */
#include "teaching/event_stream.h"

#include <charconv>
#include <string>

#include "console/platform/platform.h"
#include "teaching/trace.h"

namespace teaching {

bool EventStream::wantsSteps(const Run&) const {
    return sink_ != nullptr;
}

void EventStream::event(Run& run, const Event& event) {
    if (sink_ == nullptr) return;
    const std::string_view body = event.json();
    char* const end = head_ + sizeof head_;
    if (run.number() != headRun_) {
        // {"item":I,"run":R,"step":S, then the event's own fields.
        std::string head = "{\"item\":" + std::to_string(run.item()) +
                           ",\"run\":" + std::to_string(run.number()) + ",\"step\":";
        // The 24 bytes held back fit a 64-bit number, 20 characters at most, and its comma.
        headStart_ = head.copy(head_, sizeof head_ - 24);
        headRun_ = run.number();
    }
    char* at = std::to_chars(head_ + headStart_, end, event.number()).ptr;
    *at++ = ',';
    // The head has already opened the object, so the body's first brace is cut.
    if (!sink_->write(std::string_view(head_, static_cast<std::size_t>(at - head_)),
                      body.substr(1)))
        drop();
}

void EventStream::sessionEvent(std::string_view json) {
    if (sink_ == nullptr) return;
    if (!sink_->write(json) || !sink_->flush()) drop();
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
