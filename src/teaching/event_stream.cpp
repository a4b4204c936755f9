/*
 * Puts the item, run and event numbers in front of each event's own fields and hands the joined
 * line to the sink, flushing when a run ends. After a failed write or flush sink_ is null, and
 * later calls do nothing.
 */
#include "teaching/event_stream.h"

#include <charconv>

#include "console/platform/platform.h"
#include "teaching/trace.h"

namespace teaching {

bool EventStream::wantsSteps(const Run&) const {
    return sink_ != nullptr;
}

void EventStream::event(Run& run, const Event& event) {
    if (sink_ == nullptr) return;
    const std::string& body = event.json();
    // {"item":I,"run":R,"step":S, then the event's own fields.
    char head[96];
    // The fixed text takes 24 characters and a long long at most 20, so three numbers need at most
    // 84 of the 96.
    char* at = head;
    const auto put = [&at](const char* text) {
        for (; *text != '\0'; ++text) *at++ = *text;
    };
    const auto number = [&at, &head](long long v) {
        at = std::to_chars(at, head + sizeof head, v).ptr;
    };
    put("{\"item\":");
    number(run.item());
    put(",\"run\":");
    number(run.number());
    put(",\"step\":");
    number(event.number());
    put(",");
    line_.assign(head, static_cast<std::size_t>(at - head));
    // Skips the body's opening brace, since the head has already written one.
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
