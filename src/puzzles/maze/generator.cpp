#include "puzzles/maze/generator.h"

#include <memory>
#include <vector>

#include "puzzles/maze/maze.h"

namespace {

constexpr int kStartRow = 1, kStartCol = 1;
constexpr int kGoalRow = 10, kGoalCol = 12;

bool inside(int row, int col) {
    return row >= 1 && row <= 10 && col >= 1 && col <= 12;
}

// The open neighbours of a cell, besides `from`.
int openAround(const MazeGrid& grid, int row, int col, int fromRow, int fromCol) {
    static const int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    int open = 0;
    for (const auto& step : kSteps) {
        const int r = row + step[0];
        const int c = col + step[1];
        if (r == fromRow && c == fromCol) continue;
        if (grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0) ++open;
    }
    return open;
}

// A corridor carved from (row, col) into walls, `length` cells at most,
// that touches no open cell but the one it starts from: a branch that
// leads nowhere. Returns how many cells it carved.
int carveBranch(MazeGrid& grid, teaching::Random& random, int row, int col, int length) {
    static const int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    int carved = 0;
    for (int k = 0; k < length; ++k) {
        std::vector<int> ways = {0, 1, 2, 3};
        random.shuffle(ways);
        bool moved = false;
        for (const int w : ways) {
            const int r = row + kSteps[w][0];
            const int c = col + kSteps[w][1];
            if (!inside(r, c) || grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0)
                continue;
            if ((r == kGoalRow && c == kGoalCol) || openAround(grid, r, c, row, col) > 0) continue;
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 0;
            row = r;
            col = c;
            ++carved;
            moved = true;
            break;
        }
        if (!moved) break;
    }
    return carved;
}

// The road: a walk from the start to the goal that never runs beside
// itself, carved open.
bool carveRoad(MazeGrid& grid, teaching::Random& random, std::vector<std::pair<int, int>>& road) {
    static const int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    int row = kStartRow;
    int col = kStartCol;
    grid[kStartRow][kStartCol] = 0;
    road = {{row, col}};
    for (int guard = 0; guard < 400; ++guard) {
        if (row == kGoalRow && col == kGoalCol) return true;
        // Toward the goal mostly, sideways sometimes.
        std::vector<int> ways;
        if (col < kGoalCol) ways.insert(ways.end(), 3, 0);
        if (row < kGoalRow) ways.insert(ways.end(), 3, 1);
        ways.push_back(2);
        ways.push_back(3);
        random.shuffle(ways);
        bool moved = false;
        for (const int w : ways) {
            const int r = row + kSteps[w][0];
            const int c = col + kSteps[w][1];
            if (!inside(r, c) || grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 0)
                continue;
            if (!(r == kGoalRow && c == kGoalCol) && openAround(grid, r, c, row, col) > 0) continue;
            grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 0;
            row = r;
            col = c;
            road.emplace_back(r, c);
            moved = true;
            break;
        }
        if (!moved) return false;
    }
    return false;
}

// What the search meets: the cells it enters and the dead ends.
struct Met {
    bool found = false;
    int entered = 0;
    int deadEnds = 0;
};

Met searched(const MazeGrid& grid) {
    struct Counter final : MazeObserver {
        Met met;
        bool pending = false;
        void going(int) override { pending = true; }
        void pushed(mark, const SqStack<mark>&) override {
            met.entered += pending ? 1 : 0;
            pending = false;
        }
        void deadEnd(mark) override { ++met.deadEnds; }
    } counter;
    int cells[kMazeRows][kMazeCols];
    int* rows[kMazeRows];
    for (int i = 0; i < kMazeRows; ++i) {
        for (int j = 0; j < kMazeCols; ++j)
            cells[i][j] = grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        rows[i] = cells[i];
    }
    int** saved = maze;
    maze = rows;
    counter.met.found = findRoad(counter);
    S.clear();
    maze = saved;
    return counter.met;
}

}  // namespace

MazeGrid mazeGrid(teaching::Random& random, int level) {
    const int fewest = level == 1 ? 2 : level == 2 ? 4 : 7;
    const int most = level == 1 ? 3 : level == 2 ? 6 : 10;
    for (;;) {
        MazeGrid grid;
        for (auto& row : grid) row.fill(1);
        std::vector<std::pair<int, int>> road;
        if (!carveRoad(grid, random, road)) continue;
        // Dead ends off the road, where the search will try them first: a
        // branch right of or below a road cell that the road leaves another way.
        const int branches = random.between(fewest, most) + 2;
        for (int b = 0; b < branches; ++b) {
            const auto& at = road[static_cast<std::size_t>(random.below(road.size() - 1))];
            carveBranch(grid, random, at.first, at.second, random.between(2, 5));
        }
        const Met met = searched(grid);
        if (met.found && met.deadEnds >= fewest) return grid;
    }
}

teaching::Exercise mazeExercise(teaching::Random& random, int level, int /*run*/) {
    const auto grid = std::make_shared<MazeGrid>(mazeGrid(random, level));
    // The rows as the maze item takes them.
    const auto rows = std::make_shared<std::array<int[kMazeCols], kMazeRows>>();
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j)
            (*rows)[static_cast<std::size_t>(i)][j] =
                (*grid)[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    teaching::Exercise exercise;
    exercise.lines = {""};
    exercise.asked = level == 1 ? 15 : level == 2 ? 20 : 25;
    // A question at each cell entered and at each dead end.
    const Met met = searched(*grid);
    exercise.candidates = {met.entered + met.deadEnds};
    exercise.use = [rows](bool on) { useMazeData(on ? rows->data() : nullptr); };
    return exercise;
}
