/*
 * Checks the search for a road through the maze and the reading of maze.txt. The search works on
 * two globals, the grid `maze` and the stack S, so a Grid object must exist before findRoad, and
 * numberRoad follows a successful search to write the road into the cells. The parser is tested on
 * text in memory, value by value and reason by reason. LoadMazeData is then run on real files in a
 * temporary working directory, because it opens maze.txt by its bare name.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console_fixture.h"
#include "puzzles/maze/maze.h"
#include "puzzles/maze/maze_file.h"
#include "puzzles/maze/maze_search.h"

namespace {

namespace fs = std::filesystem;

// A grid that `maze` addresses while the object lives.
class Grid {
   public:
    // `maze` is reached through row pointers, so they are set up beside the copied cells. S is
    // cleared because it is global and could still hold cells from an earlier test.
    Grid() {
        for (int i = 0; i < kMazeRows; ++i) {
            for (int j = 0; j < kMazeCols; ++j) cells[i][j] = kDefaultMaze[i][j];
            rows_[i] = cells[i];
        }
        maze = rows_;
        S.clear();
    }
    // The cells go away with the object, so the global must not keep pointing at them.
    ~Grid() { maze = nullptr; }
    // A copy's row pointers would still lead to the first object's cells, and destroying either
    // one would reset `maze` for both.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int cells[kMazeRows][kMazeCols];

   private:
    int* rows_[kMazeRows];
};

// The 29 cells in walking order, (row, column), from the start (1, 1) to the goal (10, 12);
// neighbours in the list are one step apart.
const std::vector<std::pair<int, int>> kDefaultRoad = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1},  {5, 1},  {5, 2},  {5, 3},  {6, 3},  {6, 2},  {7, 2},
    {8, 2}, {8, 3}, {9, 3}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {9, 6},  {8, 6},  {8, 7},
    {8, 8}, {8, 9}, {7, 9}, {7, 10}, {7, 11}, {8, 11}, {9, 11}, {9, 12}, {10, 12}};

TEST(MazeSearch, DefaultMazeRoadIsNumberedFromStartToGoal) {
    Grid grid;
    ASSERT_TRUE(findRoad());
    numberRoad();
    EXPECT_TRUE(S.empty());
    for (std::size_t k = 0; k < kDefaultRoad.size(); ++k) {
        const auto [row, col] = kDefaultRoad[k];
        // Numbers start at 3 because 0, 1 and 2 already mean open, wall and abandoned. The start
        // gets 0 + 3 = 3 and the goal 28 + 3 = 31.
        EXPECT_EQ(static_cast<int>(k) + 3, grid.cells[row][col]) << row << "," << col;
    }
    // Everything else is a wall, unvisited (0) or abandoned (2).
    int numbered = 0;
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) {
            // Counting the numbered cells catches a number written off the road, which the loop
            // over the road alone would miss.
            if (grid.cells[i][j] >= 3) ++numbered;
            if (kDefaultMaze[i][j] == 1) {
                EXPECT_EQ(1, grid.cells[i][j]);
            }
        }
    EXPECT_EQ(29, numbered);
}

// The search does not test the start for a wall. Numbering then overwrites that 1 with 3, and the
// road keeps its usual length, ending at 31.
TEST(MazeSearch, WallAtTheStartIsStillLeft) {
    Grid grid;
    grid.cells[1][1] = 1;
    ASSERT_TRUE(findRoad());
    numberRoad();
    EXPECT_EQ(3, grid.cells[1][1]);
    EXPECT_EQ(31, grid.cells[10][12]);
}

TEST(MazeSearch, WalledGoalHasNoRoad) {
    Grid grid;
    grid.cells[10][12] = 1;
    EXPECT_FALSE(findRoad());
    EXPECT_TRUE(S.empty());
    // Every open cell that can be reached was tried.
    EXPECT_EQ(2, grid.cells[10][8]);
}

TEST(MazeSearch, BorderCellsAreNeverEntered) {
    Grid grid;
    // Open the whole border: a way round the outside would be much shorter.
    for (int j = 0; j < kMazeCols; ++j) grid.cells[0][j] = grid.cells[11][j] = 0;
    for (int i = 0; i < kMazeRows; ++i) grid.cells[i][0] = grid.cells[i][13] = 0;
    ASSERT_TRUE(findRoad());
    numberRoad();
    // A border cell that had been entered would hold 2 or a road number by now, so a 0 proves it
    // was left alone.
    for (int j = 0; j < kMazeCols; ++j) {
        EXPECT_EQ(0, grid.cells[0][j]);
        EXPECT_EQ(0, grid.cells[11][j]);
    }
    for (int i = 0; i < kMazeRows; ++i) {
        EXPECT_EQ(0, grid.cells[i][0]);
        EXPECT_EQ(0, grid.cells[i][13]);
    }
    EXPECT_EQ(31, grid.cells[10][12]);
}

// Right is tried before down. Row 1 takes 3 to 14 over its 12 columns, then column 12 goes on with
// 15 in row 2 and reaches 23 in row 10.
TEST(MazeSearch, OpenFieldIsCrossedRightThenDown) {
    Grid grid;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 12; ++j) grid.cells[i][j] = 0;
    ASSERT_TRUE(findRoad());
    numberRoad();
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(j + 2, grid.cells[1][j]);
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(i + 13, grid.cells[i][12]);
}

// ---- maze.txt -------------------------------------------------------------

std::string gridText(int fill) {
    std::string text;
    // Each value is followed by one separator, so a one-digit fill takes two characters a value.
    // The tests rely on this when they cut values off the front: substr(6) drops three.
    for (int i = 0; i < kMazeValues; ++i)
        text += std::to_string(fill) + ((i + 1) % kMazeCols == 0 ? "\n" : " ");
    return text;
}

TEST(MazeFile, AcceptsOneHundredSixtyEightInts) {
    // Each text holds at least 168 values. In the third case two values replace three and one more
    // is added at the end: 2 + 165 + 1 = 168. What follows the last value needed is not looked at.
    const struct {
        std::string text;
        int first, last;
    } cases[] = {
        {gridText(0), 0, 0},
        {"  \t\n" + gridText(1) + "\n\n", 1, 1},
        {"+7 -2147483648 " + gridText(0).substr(6) + " 2147483647", 7, 2147483647},
        {gridText(1) + "5 and anything at all", 1, 1},
        {gridText(1).substr(0, gridText(1).size() - 1), 1, 1},  // no final line end
        {"-0 " + gridText(3).substr(2), 0, 3},
    };
    for (const auto& c : cases) {
        std::istringstream source(c.text);
        int values[kMazeValues] = {};
        EXPECT_TRUE(parseMazeValues(source, values).loaded()) << c.text;
        EXPECT_EQ(c.first, values[0]) << c.text;
        EXPECT_EQ(c.last, values[kMazeValues - 1]) << c.text;
    }
    std::istringstream source("+7 -2147483648 " + gridText(0).substr(4));
    int values[kMazeValues] = {};
    ASSERT_TRUE(parseMazeValues(source, values).loaded());
    // Written as a subtraction because 2147483648 is too large for an int before the minus sign
    // applies.
    EXPECT_EQ(-2147483647 - 1, values[1]);
}

TEST(MazeFile, RejectsWhatIsNotOneHundredSixtyEightIntsAndSaysWhy) {
    using Kind = MazeRead::Kind;
    // One value short, so that a single bad value in front or behind makes up the 168 and is the
    // sole reason for the refusal.
    const std::string body = gridText(0).substr(2);  // 167 values
    const struct {
        std::string text;
        Kind kind;
        // For kTooFew, how many values were read; otherwise the place of the offending value,
        // counted from 1, so "seven" after four zeros gives 5.
        int count;
    } rejected[] = {
        {"", Kind::kTooFew, 0},
        {body, Kind::kTooFew, 167},
        {"2147483648 " + body, Kind::kTooLarge, 1},
        {"-2147483649 " + body, Kind::kTooLarge, 1},
        {"99999999999999999999999 " + body, Kind::kTooLarge, 1},
        {"1x " + body, Kind::kNotANumber, 1},
        {"0x1 " + body, Kind::kNotANumber, 1},
        {"1.5 " + body, Kind::kNotANumber, 1},
        {"- " + body, Kind::kNotANumber, 1},
        {"+ " + body, Kind::kNotANumber, 1},
        {"--1 " + body, Kind::kNotANumber, 1},
        {"+-1 " + body, Kind::kNotANumber, 1},
        {"99999999999x " + body, Kind::kNotANumber, 1},  // a letter outweighs the size
        {body + "a", Kind::kNotANumber, 168},
        {"0 0 0 0 seven " + body, Kind::kNotANumber, 5},
        {std::string(100000, '9') + " " + body, Kind::kTooLarge, 1},
        {std::string("1\0 ", 3) + body, Kind::kNotANumber, 1},
        {"\xEF\xBB" + body, Kind::kNotANumber, 1},  // half a byte-order mark is text
        {"\xEF\xBB\xBF\xEF\xBB\xBF" + body, Kind::kNotANumber, 1},  // only one is skipped
    };
    for (const auto& c : rejected) {
        std::istringstream source(c.text);
        int values[kMazeValues];
        const MazeRead read = parseMazeValues(source, values);
        // The message is cut to 40 characters because one case is a number of 100000 digits.
        EXPECT_EQ(c.kind, read.kind) << c.text.substr(0, 40);
        EXPECT_EQ(c.count, read.count) << c.text.substr(0, 40);
    }
}

TEST(MazeFile, SkipsAByteOrderMarkAndReadsCrlfLines) {
    std::string text = gridText(1);
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& withMark : {"\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + crlf}) {
        std::istringstream source(withMark);
        int values[kMazeValues] = {};
        EXPECT_TRUE(parseMazeValues(source, values).loaded());
        EXPECT_EQ(1, values[0]);
    }
    // A mark cut across two chunks of a file is still a mark.
    int values[kMazeValues] = {};
    // The parser keeps its state between feeds, and the verdict comes from finish. Here the
    // three-byte mark is split after its first byte.
    MazeParser parser(values);
    parser.feed("\xEF", 1);
    parser.feed("\xBB\xBF", 2);
    parser.feed(text.data(), text.size());
    EXPECT_TRUE(parser.finish().loaded());
}

TEST(MazeFile, ReasonsInAFewWords) {
    using Kind = MazeRead::Kind;
    const struct {
        MazeRead read;
        const char* reason;
    } cases[] = {
        {{Kind::kLoaded, 168, 0}, ""},
        {{Kind::kMissing, 0, 0}, "no such file"},
        {{Kind::kNotRegular, 0, 0}, "not a regular file"},
        {{Kind::kUnreadable, 0, EACCES}, "cannot be read: Permission denied"},
        {{Kind::kNotANumber, 5, 0}, "value 5 is not a whole number"},
        {{Kind::kTooLarge, 1, 0}, "value 1 does not fit an int"},
        {{Kind::kTooFew, 17, 0}, "only 17 of the 168 values are there"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.reason, c.read.reason());
}

// Runs a test in a fresh temporary directory as the working directory.
class InTemporaryDirectory {
   public:
    InTemporaryDirectory() : previous_(fs::current_path()) {
        // A name nobody else holds: create_directory fails on one that exists.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int i = 0;; ++i) {
            dir_ = fs::temp_directory_path() /
                   ("sqstack-maze-" + std::to_string(stamp) + "-" + std::to_string(i));
            // An existing name returns false and the next suffix is tried; other errors throw, so
            // the loop cannot spin on them.
            if (fs::create_directory(dir_)) break;
        }
        fs::current_path(dir_);
    }
    ~InTemporaryDirectory() {
        // Leave the directory before removing it: some systems refuse to delete the current one,
        // and later tests need a working directory that exists.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    InTemporaryDirectory(const InTemporaryDirectory&) = delete;
    InTemporaryDirectory& operator=(const InTemporaryDirectory&) = delete;

   private:
    fs::path previous_;
    fs::path dir_;
};

const char kFailed[] = "\n\tFile maze.txt loaded failed.\n";

TEST(MazeFile, LoadsARegularFileIntoTheGrid) {
    InTemporaryDirectory dir;
    std::string text = gridText(0);
    text[0] = '7';
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is loaded.
    std::ofstream("maze.txt") << text;
    Grid grid;
    ConsoleFixture console;
    EXPECT_TRUE(LoadMazeData());
    EXPECT_EQ("", console.output());
    EXPECT_EQ(7, grid.cells[0][0]);
    EXPECT_EQ(0, grid.cells[11][13]);
    std::stringstream after;
    after << std::ifstream("maze.txt").rdbuf();
    EXPECT_EQ(text, after.str());  // nothing written
}

TEST(MazeFile, FailureLeavesTheGridAlone) {
    InTemporaryDirectory dir;
    // The pipe has no writer, and a blocking open for reading would wait on it, so that case also
    // shows that the loader returns without waiting.
    const struct {
        const char* what;
        void (*make)();
    } cases[] = {
        {"missing", [] {}},
        {"short", [] { std::ofstream("maze.txt") << "0 1 0"; }},
        {"not a number", [] { std::ofstream("maze.txt") << "0 one " << gridText(0); }},
        {"directory", [] { fs::create_directory("maze.txt"); }},
#ifndef _WIN32  // Windows has no named pipes among its files
        {"pipe", [] { mkfifo("maze.txt", 0600); }},
#endif
    };
    for (const auto& c : cases) {
        // Clears what the previous case made, which may be a directory; nothing there is no error.
        fs::remove_all("maze.txt");
        c.make();
        Grid grid;
        ConsoleFixture console;
        EXPECT_FALSE(LoadMazeData()) << c.what;
        EXPECT_EQ(kFailed, console.output()) << c.what;
        // Some files begin with valid values, so this also shows that a failed load does not leave
        // the grid half filled.
        for (int i = 0; i < kMazeRows; ++i)
            for (int j = 0; j < kMazeCols; ++j) ASSERT_EQ(kDefaultMaze[i][j], grid.cells[i][j]);
    }
    fs::remove_all("maze.txt");
    Grid grid;
    ConsoleFixture console;
    LoadMazeData();
    EXPECT_FALSE(fs::exists("maze.txt"));  // never created
}

}  // namespace
