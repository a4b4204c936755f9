/*
 * Turns raw input into bounded text lines and passes output bytes to a C++ stream. A chunked read
 * goes through UTF-16 detection unless the input is typed, then the line cutter collects pieces
 * until a line end or the end of input. The decoder keeps its state between reads, because a
 * byte-order mark, a unit or a surrogate pair may be split across two of them. The stream reader
 * takes single characters instead, with the same length limit and carriage-return rule but no
 * UTF-16 step.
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

// The state is tested after the flush, so a failure that shows only when buffered bytes go out is
// caught too.
void StreamSink::write(const char* bytes, std::size_t n) {
    stream_.write(bytes, static_cast<std::streamsize>(n));
    stream_.flush();
    if (!stream_) throw OutputError(0);
}

// `line` may already hold the start from earlier chunks, so a caller repeats this until
// `complete`. With "ab\ncd" it appends "ab\n" and returns 3, leaving "cd" for the next line. Bytes
// beyond the limit still count as consumed; otherwise the caller would never get past them.
std::size_t LineAssembler::take(std::string& line, const char* data, std::size_t n,
                                bool& complete) {
    const void* end = std::memchr(data, '\n', n);
    const std::size_t used =
        end == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(end) - data) + 1;
    complete = end != nullptr;
    // The text before the line end, as much of it as there is room for.
    const std::size_t text = complete ? used - 1 : used;
    // The comparison comes first because the subtraction is unsigned and would wrap.
    const std::size_t room = line.size() < kMaxLineBytes ? kMaxLineBytes - line.size() : 0;
    line.append(data, text < room ? text : room);
    if (complete) line.push_back('\n');
    return used;
}

// Works on the joined line, so a "\r" that ended one chunk and a "\n" that began the next are
// still recognised.
void LineAssembler::finish(std::string& line) {
    const std::size_t n = line.size();
    if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '\r') line.erase(n - 2, 1);
}

void Utf16Input::decode(const char*& data, std::size_t& n) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::size_t left = n;
    if (form_ == Form::kUndecided) {
        // The mark's two bytes may come in two reads.
        unsigned char first = 0;
        if (holding_) {
            first = held_;
        } else if (left > 0) {
            first = bytes[0];
            ++bytes;
            --left;
        }
        const bool maybe = first == 0xFF || first == 0xFE;
        // Only a one-byte first read gets here. At the end of input `n` is 0, and a byte held
        // earlier goes on to be released below as plain data.
        if (maybe && left == 0 && n > 0) {
            held_ = first;
            holding_ = true;
            n = 0;
            return;
        }
        const bool held = holding_;
        // Cleared before appendUnits, which uses the same two fields for half a unit.
        holding_ = false;
        if (maybe && left > 0 && bytes[0] == (first == 0xFF ? 0xFE : 0xFF)) {
            form_ = first == 0xFF ? Form::kLittleEndian : Form::kBigEndian;
            text_.assign("\xEF\xBB\xBF");
            ++bytes;
            --left;
            appendUnits(bytes, left);
            data = text_.data();
            n = text_.size();
            return;
        }
        form_ = Form::kBytes;
        if (held) {
            // The byte held back comes before this read's.
            text_.assign(1, static_cast<char>(first));
            text_.append(data, n);
            data = text_.data();
            n = text_.size();
        }
        return;
    }
    if (form_ == Form::kBytes) return;
    text_.clear();
    appendUnits(bytes, left);
    // An odd byte and an unpaired first half left together give one U+FFFD, not two.
    if (left == 0) {
        // The end: what is left of a unit, or of a pair, stands for nothing.
        if (holding_ || high_ != 0) appendCharacter(0xFFFD);
        holding_ = false;
        high_ = 0;
    }
    data = text_.data();
    n = text_.size();
}

// Little-endian bytes 2D 4E give the unit 0x4E2D, written as E4 B8 AD. An odd last byte stays in
// `held_` for the next read.
void Utf16Input::appendUnits(const unsigned char* bytes, std::size_t n) {
    const bool little = form_ == Form::kLittleEndian;
    for (std::size_t i = 0; i < n; ++i) {
        if (!holding_) {
            held_ = bytes[i];
            holding_ = true;
            continue;
        }
        holding_ = false;
        const unsigned first = little ? bytes[i] : held_;
        const unsigned second = little ? held_ : bytes[i];
        const char16_t unit = static_cast<char16_t>(first << 8 | second);
        if (high_ != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                appendCharacter(0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) +
                                (static_cast<char32_t>(unit) - 0xDC00));
                high_ = 0;
                continue;
            }
            // The unit that failed to complete the pair is still handled below as itself.
            appendCharacter(0xFFFD);
            high_ = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            high_ = unit;
        else
            appendCharacter(unit >= 0xDC00 && unit <= 0xDFFF ? char32_t{0xFFFD} : char32_t{unit});
    }
}

void Utf16Input::appendCharacter(char32_t c) {
    if (c < 0x80) {
        text_.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text_.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text_.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text_.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text_.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text_.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool ChunkLineSource::readLine(std::string& line) {
    line.clear();
    for (;;) {
        if (pos_ < len_) {
            bool complete = false;
            pos_ += LineAssembler::take(line, data_ + pos_, len_ - pos_, complete);
            if (complete) {
                LineAssembler::finish(line);
                return true;
            }
            continue;
        }
        if (ended_) return !line.empty();
        // Empty while the read waits: a read that Ctrl-C ends leaves nothing.
        pos_ = len_ = 0;
        const std::size_t got = readChunk(buffer_, sizeof buffer_);
        // Taken from the raw count, not the decoded one: decoding can turn one held byte into no
        // text before the end, or yield last text at the end.
        ended_ = got == 0;
        data_ = buffer_;
        len_ = got;
        if (!typed_) utf16_.decode(data_, len_);
    }
}

bool StreamLineSource::readLine(std::string& line) {
    line.clear();
    if (ended_) return false;
    std::streambuf* buffer = stream_.rdbuf();
    for (;;) {
        // Reading the buffer directly bypasses the stream's own state, so the end is recorded
        // there by hand.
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
