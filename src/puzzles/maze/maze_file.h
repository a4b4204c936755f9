// Loading a maze from the file maze.txt in the working directory.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

constexpr int kMazeValues = 168;  // 12 rows of 14 cells

// What reading a maze file came to.
struct MazeRead {
    enum class Kind {
        kLoaded,      // all 168 values are there
        kMissing,     // no such file
        kNotRegular,  // a directory, a pipe, a device
        kUnreadable,  // it could not be opened or read (`error` says why)
        kNotANumber,  // value `count` is not a whole number
        kTooLarge,    // value `count` does not fit an int
        kTooFew,      // only `count` values are there
    };
    Kind kind = Kind::kLoaded;
    int count = 0;
    int error = 0;  // the system's error number, with kUnreadable

    bool loaded() const { return kind == Kind::kLoaded; }
    // Why the file cannot be used, in a few words ("" when loaded).
    std::string reason() const;
};

// Takes a maze file's text in chunks and fills `values` in row order with its
// first 168 whitespace-separated tokens, each a decimal integer with an
// optional sign that fits an int. A UTF-8 byte-order mark at the start is
// skipped. What follows the 168th token is not looked at.
class MazeParser {
   public:
    explicit MazeParser(int (&values)[kMazeValues]) : values_(values) {}
    // False once the outcome is known (168 values, or a bad token).
    bool feed(const char* bytes, std::size_t n);
    // The outcome after the last chunk.
    MazeRead finish();

   private:
    bool endToken();

    int (&values_)[kMazeValues];
    int count_ = 0;
    std::size_t seen_ = 0;  // bytes fed, for the byte-order mark
    MazeRead::Kind bad_ = MazeRead::Kind::kLoaded;
    // The token being read.
    bool inToken_ = false;
    bool negative_ = false;
    bool digits_ = false;
    bool invalid_ = false;
    bool tooLarge_ = false;
    long long magnitude_ = 0;  // kept at or below 2^31, so no step overflows
};

// Reads `source` whole through a MazeParser: the parser on any text, as
// the tests give it.
MazeRead parseMazeValues(std::istream& source, int (&values)[kMazeValues]);

// Reads the file `path` for reading only into `values`.
MazeRead readMazeFile(const std::string& path, int (&values)[kMazeValues]);

// Reads maze.txt into the grid `maze` addresses. The file is opened for
// reading only and never created or written. When it cannot be used, prints
// the failure line, writes one line to standard error naming the file and
// what was wrong, leaves the grid alone and returns false.
bool LoadMazeData();
