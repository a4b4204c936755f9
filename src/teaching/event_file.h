// The trace events as JSON Lines in a file (sqstack --trace-json=FILE): one
// event per line, written as the program goes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "teaching/view.h"

namespace teaching {

class EventFile : public EventSink {
   public:
    // Creates or truncates `path`. Null, with the reason in `error`, when it
    // cannot be opened.
    static std::unique_ptr<EventFile> open(const std::string& path, std::string& error);
    ~EventFile() override;
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    bool write(const std::string& json) override;
    bool flush() override;
    std::string name() const override;

   private:
    EventFile(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}

    std::FILE* file_;
    std::string path_;
    bool failed_ = false;
    int error_ = 0;  // the system's error number of the failure
};

}  // namespace teaching
