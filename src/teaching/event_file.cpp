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
    // The file gets whole blocks: no buffer of its own.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::unique_ptr<EventFile>(new EventFile(file, path, what));
}

EventFile::~EventFile() {
    drain();
    std::fclose(file_);
}

bool EventFile::write(std::string_view head, std::string_view rest) {
    if (failed_) return false;
    block_.append(head.data(), head.size());
    block_.append(rest.data(), rest.size());
    block_ += '\n';
    return block_.size() < kBlock || drain();
}

bool EventFile::drain() {
    if (failed_) return false;
    // On the Windows console (CON) as text, in Unicode.
    if (!block_.empty() && !console::platform::writeFile(file_, block_.data(), block_.size())) {
        failed_ = true;
        error_ = errno;
    }
    block_.clear();
    return !failed_;
}

bool EventFile::flush() {
    if (drain() && std::fflush(file_) != 0) {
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
