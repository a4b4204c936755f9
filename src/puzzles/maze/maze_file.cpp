/*
 * Reads a maze as whole numbers separated by white space and copies it into the grid that `maze`
 * addresses. Chunks of bytes go to a MazeParser, whose state lasts from one chunk to the next, so
 * a number may be split between two. Callers feed it until it returns false or the input ends,
 * then finish() settles the last token and gives the result that reason() puts into words.
 */
#include "puzzles/maze/maze_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <system_error>

#include "console/console.h"
#include "console/platform/platform.h"
#include "puzzles/maze/maze_search.h"

namespace {

// A fixed set, whatever the locale, and defined for negative chars too, unlike std::isspace.
// Taking '\r' lets files with CRLF line ends parse.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

std::string MazeRead::reason() const {
    switch (kind) {
        case Kind::kLoaded:
            return "";
        case Kind::kMissing:
            return "no such file";
        case Kind::kNotRegular:
            return "not a regular file";
        case Kind::kUnreadable:
            // An error of 0 means that the C library gave no cause.
            return std::string("cannot be read: ") +
                   (error != 0 ? std::strerror(error) : "read error");
        // Here and for kTooLarge, count is the bad value's place counted from 1; for kTooFew it is
        // how many values were read.
        case Kind::kNotANumber:
            return "value " + std::to_string(count) + " is not a whole number";
        case Kind::kTooLarge:
            return "value " + std::to_string(count) + " does not fit an int";
        case Kind::kTooFew:
            return "only " + std::to_string(count) + " of the " + std::to_string(kMazeValues) +
                   " values are there";
    }
    return "";
}

// Closes the current token and returns whether more values are wanted: false after a bad value and
// also after the last one needed.
bool MazeParser::endToken() {
    inToken_ = false;
    const int number = count_ + 1;
    // Tested before the size, so "99999999999x" is reported as not a number. A lone sign ends here
    // too, having no digits.
    if (invalid_ || !digits_) {
        bad_ = MazeRead::Kind::kNotANumber;
    } else if (tooLarge_) {
        bad_ = MazeRead::Kind::kTooLarge;
    } else {
        values_[count_] = static_cast<int>(negative_ ? -magnitude_ : magnitude_);
        ++count_;
        negative_ = digits_ = false;
        magnitude_ = 0;
        return count_ < kMazeValues;
    }
    count_ = number;  // the bad value's number
    return false;
}

bool MazeParser::feed(const char* bytes, std::size_t n) {
    // Once a value is bad or the array is full, further bytes are ignored; this also keeps
    // endToken from writing past the end.
    if (bad_ != MazeRead::Kind::kLoaded || count_ == kMazeValues) return false;
    // A byte-order mark is taken only whole and only at the very start.
    while (seen_ < 3 && n > 0 && bytes[0] == kByteOrderMark[seen_]) {
        ++seen_;
        ++bytes;
        --n;
    }
    if (seen_ < 3 && n > 0) {
        if (seen_ > 0) {
            // The start of a mark, then something else: those bytes are text.
            invalid_ = inToken_ = true;
        }
        // Closes the check for a mark, so the same bytes later in the input count as text.
        seen_ = 3;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (isSpace(c)) {
            if (inToken_ && !endToken()) return false;
            continue;
        }
        if (!inToken_) {
            inToken_ = true;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                // Only a token's first character may be a sign; in "+-5" the '-' makes the token
                // invalid.
                continue;
            }
        }
        if (!isDigit(c)) {
            invalid_ = true;
        } else if (!tooLarge_) {
            digits_ = true;
            // Widened before negating, since -INT_MIN overflows an int. With a 32-bit int,
            // "-2147483648" fits and "2147483648" does not.
            const long long limit = negative_ ? -static_cast<long long>(INT_MIN) : INT_MAX;
            magnitude_ = magnitude_ * 10 + (c - '0');
            // Checked after each digit, and later digits are skipped, so the magnitude itself
            // cannot overflow however long the token is.
            if (magnitude_ > limit) tooLarge_ = true;
        }
    }
    return true;
}

MazeRead MazeParser::finish() {
    MazeRead read;
    // Input may end without white space after its last number, which leaves that token still open.
    if (bad_ == MazeRead::Kind::kLoaded && count_ < kMazeValues && inToken_) endToken();
    if (bad_ != MazeRead::Kind::kLoaded) {
        read.kind = bad_;
        read.count = count_;
    } else if (count_ < kMazeValues) {
        read.kind = MazeRead::Kind::kTooFew;
        read.count = count_;
    }
    return read;
}

MazeRead parseMazeValues(std::istream& source, int (&values)[kMazeValues]) {
    MazeParser parser(values);
    char chunk[4096];
    for (;;) {
        source.read(chunk, sizeof chunk);
        const std::streamsize got = source.gcount();
        // The last, short read sets the stream's fail state but still delivers bytes, so the count
        // decides and not the stream.
        if (got <= 0) break;
        if (!parser.feed(chunk, static_cast<std::size_t>(got))) break;
    }
    return parser.finish();
}

MazeRead readMazeFile(const std::string& path, int (&values)[kMazeValues]) {
    MazeRead read;
    // Only a regular file is opened: a pipe or a device of that name could
    // keep the read waiting, or never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        read.kind = MazeRead::Kind::kMissing;
        return read;
    }
    if (!std::filesystem::is_regular_file(status)) {
        read.kind = MazeRead::Kind::kNotRegular;
        return read;
    }
    // fopen need not set errno in standard C; clearing it keeps an older error from being reported
    // as the cause.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        read.kind = MazeRead::Kind::kUnreadable;
        read.error = errno;
        return read;
    }
    MazeParser parser(values);
    char chunk[4096];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        // Bytes are parsed before the error check, so a parse that ends in this chunk settles the
        // result whatever ferror would say.
        if (got > 0 && !parser.feed(chunk, got)) break;
        if (got < sizeof chunk) {
            if (std::ferror(file) != 0) {
                read.kind = MazeRead::Kind::kUnreadable;
                // Saved before fclose, which may change errno.
                read.error = errno;
                std::fclose(file);
                return read;
            }
            break;
        }
    }
    std::fclose(file);
    return parser.finish();
}

// Needs `maze` to point at writable rows. The values go to a local array first, so a failed load
// leaves the grid as it was and Maze() searches that one.
bool LoadMazeData() {
    const std::string path = "maze.txt";
    int values[kMazeValues];
    const MazeRead read = readMazeFile(path, values);
    if (!read.loaded()) {
        // The path as text the platform can show whatever characters it
        // holds: a folder's name need not fit the system's code page.
        console::platform::writeErrorLine(
            "sqstack: " + console::platform::pathInCurrentDirectory(path) + ": " + read.reason());
        console::out() << "\n\tFile maze.txt loaded failed." << console::endl;
        return false;
    }
    // Values are stored row by row: with 14 columns, row 2, column 3 is values[31].
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) maze[i][j] = values[i * kMazeCols + j];
    return true;
}
