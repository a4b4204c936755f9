/*
 * Runs the maze demonstration: it shows a grid, lets the user keep it or load another, searches
 * for a road and prints the outcome. The grid belongs to one run, and the printing functions reach
 * it through the shared pointer `maze`, which MazeRows sets and clears. The search reports to
 * MazeTrace when tracing is on. Numbering follows only a successful search and comes before
 * mazePrint, which shows those numbers.
 */
#include "puzzles/maze.h"

#include "console/console.h"
#include "console/console_colors.h"
#include "console/trace.h"
#include "puzzles/maze_file.h"
#include "puzzles/maze_search.h"

using console::endl;

namespace {

// Points `maze` at the rows of one run's grid, and away again when the run
// ends (however it ends).
class MazeRows {
   public:
    // Keeps pointers into `grid` without copying it, so the grid must outlive this object.
    explicit MazeRows(int (&grid)[kMazeRows][kMazeCols]) {
        for (int i = 0; i < kMazeRows; ++i) rows_[i] = grid[i];
        maze = rows_;
    }
    ~MazeRows() { maze = nullptr; }
    // Not copyable: a copy's destructor would clear `maze` while the first object was still in
    // use.
    MazeRows(const MazeRows&) = delete;
    MazeRows& operator=(const MazeRows&) = delete;

   private:
    int* rows_[kMazeRows];
};

// Row before column: row 2, column 5 gives "2,5". stackOf also uses it for the cells of the stack.
std::string cellText(mark cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.col);
}

// Each push and pop of S as row,col pairs, each dead end, the goal, and the
// pops that number the road.
class MazeTrace : public MazeObserver {
   public:
    explicit MazeTrace(console::Trace& trace) : trace_(trace) {}

    void pushed(mark cell, const SqStack<mark>& stack) override {
        // The text is built inside the lambda, so its cost falls only where step calls it.
        trace_.step([&] { return "push " + cellText(cell) + "  " + stackOf(stack); });
    }
    void popped(mark cell, const SqStack<mark>& stack) override {
        trace_.step([&] { return "pop " + cellText(cell) + "  " + stackOf(stack); });
    }
    void deadEnd(mark cell) override {
        trace_.step([&] { return "dead end " + cellText(cell); });
    }
    void reachedGoal(mark cell) override {
        trace_.step([&] { return "goal " + cellText(cell) + " reached"; });
    }
    void numbered(mark cell, int number, const SqStack<mark>& stack) override {
        trace_.step([&] {
            return "pop " + cellText(cell) + "  " + stackOf(stack) + "  road cell " +
                   std::to_string(number);
        });
    }

   private:
    static std::string stackOf(const SqStack<mark>& stack) {
        return console::stackText(stack, cellText);
    }

    console::Trace& trace_;
};

}  // namespace

// Prints the raw cell values; `maze` must point at a grid, so a MazeRows must be alive.
void mazeDataPrint() {
    console::Output& out = console::out();
    for (int i = 0; i < kMazeRows; ++i) {
        out << "\t";
        for (int j = 0; j < kMazeCols; ++j) out << maze[i][j] << " ";
        out << endl;
    }
}

void mazePrint() {
    console::Output& out = console::out();
    out << "\n\tRoad was found. Maze and Road are: \n" << endl;
    for (int i = 0; i < kMazeRows; ++i) {
        out << "\t";
        for (int j = 0; j < kMazeCols; ++j) {
            const int value = maze[i][j];
            // A 1 is drawn as a glyph, other values up to 2 as blanks, and larger ones as road
            // numbers offset by 2: a cell holding 3 shows 1, one holding 14 shows 12.
            if (value == 1) {
                out.glyph(true);
            } else if (value <= 2) {
                out << "  ";
            } else {
                setGreenon5f();
                out.padded(value - 2, 2);
                setWhiteon5f();
            }
        }
        out << endl;
    }
}

void Maze() {
    const EmptiedOnExit<mark> road(S);
    console::Output& out = console::out();
    console::Input& in = console::in();
    int mazeData[kMazeRows][kMazeCols];
    // The run works on a copy, so road numbers from one run do not reach the next.
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) mazeData[i][j] = kDefaultMaze[i][j];
    out << "\n\t=======================Maze Problem=======================" << endl;
    setCayonon5f();
    out << "\n\tGiven a maze, find a path from start to goal." << endl;
    setWhiteon5f();
    // Declared after mazeData, hence destroyed before it: `maze` is null again before the grid
    // goes.
    MazeRows rows(mazeData);
    setGreenon5f();
    out << "\n\tThe Default Maze Data Are: \n" << endl;
    setWhiteon5f();
    mazeDataPrint();

    in.discard();
    setCayonon5f();
    out << "\n\tPress ENTER to show the road, others to load from maze.txt: ";
    setWhiteon5f();
    const int c = in.getChar();
    console::Trace trace;
    if (c == '\n') {
        // When another key is pressed and loading fails, nothing is printed here and the search
        // still runs on the grid as it stands.
        trace.afterEntry();
    } else if (LoadMazeData()) {
        setGreenon5f();
        out << "\n\tThe Maze Data of maze.txt Are: \n" << endl;
        setWhiteon5f();
        mazeDataPrint();
    }

    MazeTrace steps(trace);
    // The overload without an observer is used when there is nobody to tell.
    const bool found = trace.on() ? findRoad(steps) : findRoad();
    if (found) {
        if (trace.on())
            numberRoad(steps);
        else
            numberRoad();
    }
    // The trace ends before the result is printed, whether or not a road was found.
    trace.finish();
    if (found) {
        mazePrint();
    } else {
        setCayonon5f();
        out << "\n\tNo ways out in this maze." << endl;
        setWhiteon5f();
    }
}
