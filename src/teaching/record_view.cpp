#include "teaching/record_view.h"

#include <cstring>
#include <string_view>

#include "console/platform/platform.h"
#include "teaching/json.h"
#include "teaching/trace.h"

namespace teaching {

namespace {

// The fields a run event keeps in the record: what names the run.
bool namesTheRun(std::string_view key) {
    return key == "event" || key == "version" || key == "title";
}

}  // namespace

void RecordView::event(Run& run, const Event& event) {
    if (sink_ == nullptr) return;
    const char* kind = event.kind();
    const std::string_view body = event.json();
    const bool start = std::strcmp(kind, "run") == 0;
    if (!start && std::strcmp(kind, "end") != 0 && std::strcmp(kind, "answer") != 0) {
        // Of the notes, only the quiz's questions.
        if (std::strcmp(kind, "note") != 0) return;
        bool question = false;
        for (const JsonMember& member : jsonMembers(body))
            if (member.key == "question") question = true;
        if (!question) return;
    }
    line_.clear();
    line_ += "{\"item\":";
    line_ += std::to_string(run.item());
    line_ += ",\"run\":";
    line_ += std::to_string(run.number());
    line_ += ",\"step\":";
    line_ += std::to_string(event.number());
    if (start) {
        for (const JsonMember& member : jsonMembers(body)) {
            if (!namesTheRun(member.key)) continue;
            line_ += ",\"";
            line_ += member.key;
            line_ += "\":";
            line_ += member.value;
        }
        line_ += '}';
    } else {
        line_ += ',';
        line_.append(body, 1, std::string::npos);
    }
    if (!sink_->write(line_)) drop();
}

void RecordView::runEnded(Run&, const char*) {
    flush();
}

void RecordView::flush() {
    if (sink_ != nullptr && !sink_->flush()) drop();
}

void RecordView::drop() {
    console::platform::writeErrorLine("sqstack: cannot write " + sink_->name() +
                                      "; the record stops here");
    sink_ = nullptr;
}

}  // namespace teaching
