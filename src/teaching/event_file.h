// Events as JSON Lines in a file (sqstack --trace-json=FILE, --record=FILE):
// one event per line, written as the program goes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "teaching/view.h"

namespace teaching {

class EventFile : public EventSink {
   public:
    // Creates or truncates `path`, which holds `what` ("the trace", "the
    // record", for a message). Null, with the reason in `error`, when it
    // cannot be opened.
    static std::unique_ptr<EventFile> open(const std::string& path, std::string& error,
                                           const char* what = "the trace");
    ~EventFile() override;
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    bool write(const std::string& json) override;
    bool flush() override;
    std::string name() const override;

   private:
    EventFile(std::FILE* file, std::string path, const char* what)
        : file_(file), path_(std::move(path)), what_(what) {}

    std::FILE* file_;
    std::string path_;
    const char* what_;
    bool failed_ = false;
    int error_ = 0;  // the system's error number of the failure
};

}  // namespace teaching
