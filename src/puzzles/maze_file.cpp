#include "puzzles/maze_file.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <istream>
#include <system_error>

#include "puzzles/maze_search.h"
#include "shell/console.h"
#include "shell/globals.h"

namespace {

// Compared by hand, so the locale plays no part and a negative `char` is simply no match;
// std::isspace must not be given one.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One token being read, character by character, so that no token has to be
// kept whole however long it is.
class IntToken {
   public:
    bool started() const { return started_; }

    // False when `c` cannot continue a decimal int that fits.
    bool add(char c) {
        if (!started_) {
            started_ = true;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                return true;
            }
        }
        if (!isDigit(c)) return false;
        digits_ = true;
        const long long limit = negative_ ? -static_cast<long long>(INT_MIN) : INT_MAX;
        magnitude_ = magnitude_ * 10 + (c - '0');
        return magnitude_ <= limit;
    }

    // Ends the token: false when it held a sign only.
    bool finish(int& value) {
        if (!digits_) return false;
        value = static_cast<int>(negative_ ? -magnitude_ : magnitude_);
        *this = IntToken();
        return true;
    }

   private:
    bool started_ = false;
    bool negative_ = false;
    bool digits_ = false;
    long long magnitude_ = 0;  // never above 2^31, so no step can overflow
};

}  // namespace

bool parseMazeValues(std::istream& source, int (&values)[kMazeValues]) {
    int count = 0;
    IntToken token;
    char chunk[4096];
    for (;;) {
        source.read(chunk, sizeof chunk);
        const std::streamsize got = source.gcount();
        if (got <= 0) break;
        for (std::streamsize i = 0; i < got; ++i) {
            const char c = chunk[i];
            if (!isSpace(c)) {
                if (!token.add(c)) return false;
            } else if (token.started()) {
                if (!token.finish(values[count])) return false;
                if (++count == kMazeValues) return true;
            }
        }
    }
    if (token.started()) {
        if (!token.finish(values[count])) return false;
        ++count;
    }
    return count == kMazeValues;
}

bool LoadMazeData() {
    // Only a regular file is opened: a pipe or a device of that name could
    // keep the read waiting, or never end.
    std::error_code error;
    std::fstream mazeFile;
    if (std::filesystem::is_regular_file("maze.txt", error))
        mazeFile.open("maze.txt", std::ios::in | std::ios::out);
    int values[kMazeValues];
    if (!mazeFile.is_open() || !parseMazeValues(mazeFile, values)) {
        shell::out() << "\n\tFile maze.txt loaded failed." << shell::endl;
        return false;
    }
    mazeFile.close();
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) maze[i][j] = values[i * kMazeCols + j];
    return true;
}
