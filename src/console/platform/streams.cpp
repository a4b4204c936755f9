/*
 * Writes bytes to a stream and cuts input into bounded lines. The chunked reader refills its
 * buffer when it runs dry and passes each piece to the assembler, which may need several calls per
 * line. The stream reader applies the same limits one character at a time.
 */
#include "console/platform/streams.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace console {

OutputError::OutputError(int error)
    : std::runtime_error("cannot write the output"), error_(error) {}

void StreamSink::write(const char* bytes, std::size_t n) {
    stream_.write(bytes, static_cast<std::streamsize>(n));
    // Flushing here makes a failure of buffered output show in the check below, within the same
    // call.
    stream_.flush();
    if (!stream_) throw OutputError(0);
}

std::size_t LineAssembler::take(std::string& line, const char* data, std::size_t n,
                                bool& complete) {
    const void* end = std::memchr(data, '\n', n);
    // For "ab\ncd" the line end is at offset 2, so 3 bytes are used and 2 are text.
    const std::size_t used =
        end == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(end) - data) + 1;
    complete = end != nullptr;
    // The text before the line end, as much of it as there is room for.
    const std::size_t text = complete ? used - 1 : used;
    // Only the append is limited: dropped bytes still count as used, so the caller moves past
    // them, and the '\n' may exceed the limit by one.
    const std::size_t room = line.size() < kMaxLineBytes ? kMaxLineBytes - line.size() : 0;
    line.append(data, text < room ? text : room);
    if (complete) line.push_back('\n');
    return used;
}

void LineAssembler::finish(std::string& line) {
    const std::size_t n = line.size();
    if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '\r') line.erase(n - 2, 1);
}

bool ChunkLineSource::readLine(std::string& line) {
    line.clear();
    for (;;) {
        if (pos_ < len_) {
            bool complete = false;
            pos_ += LineAssembler::take(line, buffer_ + pos_, len_ - pos_, complete);
            if (complete) {
                LineAssembler::finish(line);
                return true;
            }
            // The chunk ended mid-line; the partial text stays in the line while more is read.
            continue;
        }
        // An unterminated last line is returned once; the next call starts with an empty line and
        // returns false.
        if (ended_) return !line.empty();
        // Empty while the read waits: a read that Ctrl-C ends leaves nothing.
        pos_ = len_ = 0;
        len_ = readChunk(buffer_, sizeof buffer_);
        ended_ = len_ == 0;
    }
}

bool StreamLineSource::readLine(std::string& line) {
    line.clear();
    if (ended_) return false;
    std::streambuf* buffer = stream_.rdbuf();
    for (;;) {
        // Reading the buffer directly bypasses the stream's own state, hence the explicit eofbit
        // below.
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            ended_ = true;
            stream_.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') {
            line.push_back('\n');
            LineAssembler::finish(line);
            return true;
        }
        if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(c));
    }
}

}  // namespace console
