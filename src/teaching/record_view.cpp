#include "teaching/record_view.h"

#include <cstring>
#include <string_view>

#include "console/platform/platform.h"
#include "teaching/json.h"
#include "teaching/trace.h"

namespace teaching {

void RecordView::event(Run& run, const Event& event) {
    if (sink_ == nullptr) return;
    const char* kind = event.kind();
    const std::string_view body = event.json();
    const bool start = std::strcmp(kind, "run") == 0;
    if (!start && std::strcmp(kind, "end") != 0 && std::strcmp(kind, "answer") != 0) {
        // Of the notes, only the quiz's questions (a step's note has no
        // fields unless another view reads them).
        if (std::strcmp(kind, "note") != 0 || body.empty()) return;
        bool question = false;
        for (const JsonMember& member : jsonMembers(body))
            if (member.key == "question") question = true;
        if (!question) return;
    }
    // {"item":I,"run":R,"step":S, then the event's own members: of a run
    // event only those that name it (its first), of the others all.
    line_.clear();
    line_ += "{\"item\":";
    line_ += std::to_string(run.item());
    line_ += ",\"run\":";
    line_ += std::to_string(run.number());
    line_ += ",\"step\":";
    line_ += std::to_string(event.number());
    line_ += ',';
    bool written = false;
    if (start && event.namesEnd() + 1 < body.size()) {
        line_.append(body, 1, event.namesEnd() - 1);
        line_ += '}';
        written = sink_->write(line_);
    } else {
        written = sink_->write(line_, body.substr(1));
    }
    if (!written)
        drop();
    else if (std::strcmp(kind, "answer") == 0)
        // An answer is in the file once it is given: a session cut off
        // (a page closed, a terminal gone) keeps every answer given.
        flush();
}

void RecordView::runEnded(Run&, const char*) {
    flush();
}

void RecordView::sessionEvent(std::string_view json) {
    // A record keeps an attempt's end; practice's tables are made again
    // from its answers.
    if (sink_ == nullptr || json.rfind("{\"event\":\"attempt-end\"", 0) != 0) return;
    if (!sink_->write(json) || !sink_->flush()) drop();
}

void RecordView::flush() {
    if (sink_ != nullptr && !sink_->flush()) drop();
}

void RecordView::drop() {
    // The message needs the sink's name, so it is written before the pointer is cleared.
    console::platform::writeErrorLine("sqstack: cannot write " + sink_->name() +
                                      "; the record stops here");
    sink_ = nullptr;
}

}  // namespace teaching
