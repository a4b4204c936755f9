#include "puzzles/maze.h"

#include "puzzles/maze_file.h"
#include "puzzles/maze_search.h"
#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/globals.h"

using shell::endl;

namespace {

// Points `maze` at the rows of one run's grid, and away again when the run
// ends (however it ends).
class MazeRows {
   public:
    explicit MazeRows(int (&grid)[kMazeRows][kMazeCols]) {
        for (int i = 0; i < kMazeRows; ++i) rows_[i] = grid[i];
        maze = rows_;
    }
    ~MazeRows() { maze = nullptr; }
    MazeRows(const MazeRows&) = delete;
    MazeRows& operator=(const MazeRows&) = delete;

   private:
    int* rows_[kMazeRows];
};

}  // namespace

void mazeDataPrint() {
    shell::Output& out = shell::out();
    for (int i = 0; i < kMazeRows; ++i) {
        out << "\t";
        for (int j = 0; j < kMazeCols; ++j) out << maze[i][j] << " ";
        out << endl;
    }
}

void mazePrint() {
    shell::Output& out = shell::out();
    out << "\n\tRoad was found. Maze and Road are: \n" << endl;
    for (int i = 0; i < kMazeRows; ++i) {
        out << "\t";
        for (int j = 0; j < kMazeCols; ++j) {
            const int value = maze[i][j];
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
    shell::Output& out = shell::out();
    shell::Input& in = shell::in();
    int mazeData[kMazeRows][kMazeCols];
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) mazeData[i][j] = kDefaultMaze[i][j];
    out << "\n\t=======================Maze Problem=======================" << endl;
    setCayonon5f();
    out << "\n\tGiven a maze, find a path from start to goal." << endl;
    setWhiteon5f();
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
    if (c != '\n' && LoadMazeData()) {
        setGreenon5f();
        out << "\n\tThe Maze Data of maze.txt Are: \n" << endl;
        setWhiteon5f();
        mazeDataPrint();
    }

    if (findRoad()) {
        numberRoad();
        mazePrint();
    } else {
        setCayonon5f();
        out << "\n\tNo ways out in this maze." << endl;
        setWhiteon5f();
    }
}
