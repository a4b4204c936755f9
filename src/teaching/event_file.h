// Events as JSON Lines in a file (sqstack --trace-json=FILE, --record=FILE):
// one event per line, gathered in large blocks that are written as the
// program goes, and whenever a run ends (the sink's flush).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "teaching/view.h"

namespace teaching {

class EventFile : public EventSink {
   public:
    // Creates or truncates `path`, which holds `what` ("the trace", "the
    // record", for a message). Null, with the reason in `error`, when it
    // cannot be opened.
    static std::unique_ptr<EventFile> open(const std::string& path, std::string& error,
                                           const char* what = "the trace");
    // A student's record: a history, so that a file that is one already is
    // added to at its end, never cut; a new one is made. Null, with the
    // reason in `error`, when it cannot be opened, or when it holds
    // something but its first line is no event (it is then left as it was:
    // `notARecord` is set).
    static std::unique_ptr<EventFile> openRecord(const std::string& path, std::string& error,
                                                 bool& notARecord);
    ~EventFile() override;
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    bool write(std::string_view head, std::string_view rest) override;
    bool flush() override;
    std::string name() const override;

   private:
    // The size of a block.
    static constexpr std::size_t kBlock = std::size_t{1} << 20;

    EventFile(std::FILE* file, std::string path, const char* what)
        : file_(file), path_(std::move(path)), what_(what) {
        block_.reserve(kBlock + 4096);
    }
    // Writes the block gathered so far; false when it cannot.
    bool drain();

    std::FILE* file_;
    std::string block_;  // the lines not yet written
    std::string path_;
    const char* what_;
    bool failed_ = false;
    int error_ = 0;  // the system's error number of the failure
};

}  // namespace teaching
