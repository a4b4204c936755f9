/*
 * Writes events to a file, one line each, through a large buffer. The first failure is final:
 * later calls to write and flush return false without touching the file, and the error number kept
 * from it is added to the text of name().
 */
#include "teaching/event_file.h"

#include <cerrno>
#include <cstring>

#include "console/platform/platform.h"

namespace teaching {

std::unique_ptr<EventFile> EventFile::open(const std::string& path, std::string& error,
                                           const char* what) {
    // A path of the command line: on Windows any character, through the wide calls.
    std::FILE* file = console::platform::openFile(path, "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Events come fast and many: large writes.
    std::setvbuf(file, nullptr, _IOFBF, std::size_t{1} << 20);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<EventFile>(new EventFile(file, path, what));
}

EventFile::~EventFile() {
    std::fclose(file_);
}

bool EventFile::write(const std::string& json) {
    if (failed_) return false;
    if (std::fwrite(json.data(), 1, json.size(), file_) != json.size() ||
        std::fputc('\n', file_) == EOF) {
        failed_ = true;
        error_ = errno;
        return false;
    }
    return true;
}

// Buffered bytes may fail only when they are written out, so an error such as a full disk can
// first appear here.
bool EventFile::flush() {
    if (!failed_ && std::fflush(file_) != 0) {
        failed_ = true;
        error_ = errno;
    }
    return !failed_;
}

std::string EventFile::name() const {
    std::string name = std::string(what_) + " to " + path_;
    if (error_ != 0) name += std::string(" (") + std::strerror(error_) + ")";
    return name;
}

}  // namespace teaching
