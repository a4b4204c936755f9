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

namespace {

// Whether `line` (a file's first line, its line end gone) is an event: a
// JSON object on one line with an "event" of its own, as every line of a
// record is. (A quick look, not a parse.)
bool looksLikeAnEvent(std::string line) {
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.size() < 2 || line.front() != '{' || line.back() != '}') return false;
    // "event": "..." with or without blanks about the colon, as other
    // programs write JSON.
    for (std::size_t at = line.find("\"event\""); at != std::string::npos;
         at = line.find("\"event\"", at + 1)) {
        std::size_t next = line.find_first_not_of(" \t", at + 7);
        if (next == std::string::npos || line[next] != ':') continue;
        next = line.find_first_not_of(" \t", next + 1);
        if (next != std::string::npos && line[next] == '"') return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<EventFile> EventFile::openRecord(const std::string& path, std::string& error,
                                                 bool& notARecord) {
    notARecord = false;
    bool endsWithLineEnd = true;
    if (std::FILE* existing = console::platform::openFile(path, "rb")) {
        std::string first;
        int c = 0;
        while ((c = std::fgetc(existing)) != EOF && c != '\n' && first.size() < (1u << 24))
            first += static_cast<char>(c);
        const bool empty = first.empty() && c == EOF;
        if (!empty && !looksLikeAnEvent(first)) {
            std::fclose(existing);
            notARecord = true;
            error = "its first line is no event";
            return nullptr;
        }
        // A record cut short in its last line: the next event on a line of
        // its own.
        if (!empty && std::fseek(existing, -1, SEEK_END) == 0)
            endsWithLineEnd = std::fgetc(existing) == '\n';
        std::fclose(existing);
    }
    std::FILE* file = console::platform::openFile(path, "ab");
    if (file == nullptr) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::unique_ptr<EventFile> record(new EventFile(file, path, "the record"));
    if (!endsWithLineEnd) record->block_ += '\n';
    return record;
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
