#include "console/input.h"

#include <limits>

#include "console/output.h"
#include "console/platform/signals.h"
#include "console/platform/start_up.h"

namespace console {

namespace {

// White space of the "C" locale, as the stream's extractors see it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Input::Input(LineSource& source, Output* tie, InputOptions options)
    : source_(source), tie_(tie), decoder_(options) {}

// fetchLine and readAside both come through here, so the decoder sees the lines in the order they
// are read.
bool Input::next(std::string& line) {
    if (!source_.readLine(line)) return false;
    decoder_.take(line);
    return true;
}

void Input::type(std::vector<Typed> lines) {
    for (Typed& line : lines) typed_.push_back(std::move(line));
}

void Input::fetchLine() {
    line_.clear();
    pos_ = 0;
    // A Ctrl-C that came while the program was busy is answered before it waits.
    if (takeInterrupt()) throw Interrupted();
    fromTyped_ = !typed_.empty();
    if (fromTyped_) {
        Typed typed = std::move(typed_.front());
        typed_.pop_front();
        // As a terminal shows it, where the prompt left the cursor.
        if (tie_ != nullptr) *tie_ << typed.text.c_str() << "\n";
        // In the bytes the user's own typing would have.
        line_ = (decoder_.encoding() == Encoding::gbk ? utf8ToGbk(typed.text) : typed.text) + "\n";
        if (typed.onRead) typed.onRead();
        return;
    }
    if (tie_ != nullptr) tie_->flush();
    // A last line without a line end is kept as it is; the next fetch ends.
    if (!next(line_)) {
        line_.clear();
        ended_ = true;
        throw EndOfInput();
    }
}

std::string Input::readAside() {
    if (takeInterrupt()) throw Interrupted();
    if (tie_ != nullptr) tie_->flush();
    std::string line;
    if (!next(line)) {
        ended_ = true;
        throw EndOfInput();
    }
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

int Input::getChar() {
    if (pos_ >= line_.size()) fetchLine();
    return static_cast<unsigned char>(line_[pos_++]);
}

std::string Input::readLine() {
    if (pos_ >= line_.size()) fetchLine();
    // After a number read takes 12 from "12\n", the line end is still here and the result is an
    // empty string.
    std::size_t end = line_.find('\n', pos_);
    std::string result;
    if (end == std::string::npos) {
        result = line_.substr(pos_);
        pos_ = line_.size();
    } else {
        result = line_.substr(pos_, end - pos_);
        pos_ = end + 1;
    }
    return result;
}

void Input::skipSpace() {
    for (;;) {
        while (pos_ < line_.size() && isSpace(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return;
        fetchLine();
    }
}

void Input::readWord(std::string& word) {
    skipSpace();
    std::size_t start = pos_;
    while (pos_ < line_.size() && !isSpace(line_[pos_])) ++pos_;
    word.assign(line_, start, pos_ - start);
}

bool Input::readInteger(long long min, long long max, long long& value) {
    skipSpace();
    bool negative = false;
    // skipSpace returns only with a byte at pos_. A sign stays consumed on failure: "-x" leaves
    // "x".
    if (line_[pos_] == '+' || line_[pos_] == '-') {
        negative = line_[pos_] == '-';
        ++pos_;
    }
    if (pos_ >= line_.size() || !isDigit(line_[pos_])) return false;
    // Accumulate the magnitude as unsigned so that no digit string overflows;
    // every digit is consumed even after the value is out of range.
    unsigned long long magnitude = 0;
    bool tooLarge = false;
    // For int this is 2147483647, or 2147483648 after a minus; adding 1 before negating avoids
    // overflow at the smallest long long.
    const unsigned long long limit = negative ? static_cast<unsigned long long>(-(min + 1)) + 1
                                              : static_cast<unsigned long long>(max);
    while (pos_ < line_.size() && isDigit(line_[pos_])) {
        unsigned digit = static_cast<unsigned>(line_[pos_] - '0');
        if (!tooLarge) {
            // Tests the next step without doing it: with limit 2147483647 and magnitude 214748364,
            // digit 7 passes (214748364), digit 8 does not (214748363).
            if (magnitude > (limit - digit) / 10)
                tooLarge = true;
            else
                magnitude = magnitude * 10 + digit;
        }
        ++pos_;
    }
    if (tooLarge) return false;
    if (negative)
        value = magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
    else
        value = static_cast<long long>(magnitude);
    return true;
}

bool Input::readInt(int& value) {
    long long v = 0;
    if (!readInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        return false;
    value = static_cast<int>(v);
    return true;
}

bool Input::readLongLong(long long& value) {
    return readInteger(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                       value);
}

}  // namespace console
