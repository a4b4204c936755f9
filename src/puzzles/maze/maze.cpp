#include "puzzles/maze/maze.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/console_colors.h"
#include "puzzles/maze/code.h"
#include "puzzles/maze/maze_file.h"
#include "puzzles/maze/maze_search.h"
#include "puzzles/maze/maze_words.h"
#include "teaching/trace.h"

using console::endl;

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

// A cell as the screen names it: its row and column counted from 1 (the
// events keep the grid's indexes, from 0).
std::string cellText(mark cell) {
    return std::to_string(cell.row + 1) + "," + std::to_string(cell.col + 1);
}

void cellJson(teaching::JsonWriter& json, mark cell) {
    json.beginArray();
    json.value(cell.row);
    json.value(cell.col);
    json.endArray();
}

// A field's writer for `cell`.
auto asJson(mark cell) {
    return [cell](teaching::JsonWriter& json) { cellJson(json, cell); };
}

teaching::Shot road(const SqStack<mark>& stack) {
    return teaching::Shot("S", stack.begin(), static_cast<std::size_t>(stack.size()), cellText,
                          cellJson);
}

// The search and the numbering of the road as one run: each cell entered
// with the way the search went, each dead end, the goal, and the pops that
// number the road. The pop of the cell a step starts from and its push back
// are events without a line of their own: the line is the step.
class MazeTrace : public MazeObserver {
   public:
    MazeTrace(teaching::Visit& visit, const int (&grid)[kMazeRows][kMazeCols]) {
        run_.emplace(visit, teaching::title(MazeWord::kTitleMaze),
                     std::initializer_list<teaching::Shot>{road(S)},
                     [&grid](teaching::JsonWriter& json) {
                         json.key("grid").beginArray();
                         for (const auto& row : grid) {
                             json.beginArray();
                             for (int v : row) json.value(v);
                             json.endArray();
                         }
                         json.endArray();
                         json.key("start");
                         cellJson(json, {1, 1});
                         json.key("goal");
                         cellJson(json, {10, 12});
                     },
                     &mazeSearchCode());
    }
    void done() { run_->done(); }
    // Whether a view takes the steps (else the run is only started and ended).
    bool followed() const { return run_->followed(); }

    // Each step's pushes are on the line that tests its way.
    void visiting(int sign) override { wayLine_ = wayLines_[sign - 1]; }
    void going(int sign) override { way_ = sign; }
    void pushed(mark cell, const SqStack<mark>& stack) override {
        const int way = way_;
        way_ = 0;
        const bool start = !started_;
        started_ = true;
        if (way == 0 && !start) {
            // The cell a step starts from, back on the stack.
            run_->event("push", [&](teaching::Event& e) {
                e.stack("S").custom("value", asJson(cell)).code(wayLine_);
            });
            return;
        }
        run_->step("push", [&](teaching::Event& e) {
            e.stack("S").custom("value", asJson(cell)).code(start ? startLine_ : wayLine_);
            if (way == 0) {
                e.line(teaching::say(MazeWord::kStartAt, cellText(cell)), road(stack));
                return;
            }
            e.ask([&] { return which(way, cell, stack); });
            e.field("way", kWays[way - 1]);
            e.line(
                teaching::say(MazeWord::kWentTo, teaching::say(kWayWords[way - 1]), cellText(cell)),
                road(stack));
        });
    }
    void popped(mark cell, const SqStack<mark>&) override {
        from_ = cell;
        run_->event("pop", [&](teaching::Event& e) {
            e.stack("S").custom("value", asJson(cell)).code(popLine_);
        });
    }
    void deadEnd(mark cell) override {
        run_->step("note", [&](teaching::Event& e) {
            e.ask([&] { return which(0, cell, S); });
            e.custom("cell", asJson(cell));
            e.field("dead_end", true).code(deadEndLine_);
            e.line(teaching::say(MazeWord::kDeadEnd, cellText(cell)), road(S));
        });
    }
    void reachedGoal(mark cell) override {
        run_->step("note", [&](teaching::Event& e) {
            e.custom("cell", asJson(cell));
            e.field("goal", true).code(goalLine_);
            e.line(teaching::say(MazeWord::kGoalReached, cellText(cell)));
        });
    }
    void numbered(mark cell, int number, const SqStack<mark>& stack) override {
        run_->step("pop", [&](teaching::Event& e) {
            e.stack("S").custom("value", asJson(cell));
            e.field("road", number).code(mazeRoadCode(), roadLine_);
            e.line(teaching::say(MazeWord::kRoadCell, number, cellText(cell)), road(stack));
        });
    }

   private:
    // The goal, as the search knows it.
    static constexpr int kGoalRow = 10;
    static constexpr int kGoalCol = 12;

    // The ways as the events name them, and as the screen says them.
    static constexpr const char* kWays[4] = {"right", "down", "left", "up"};
    static constexpr MazeWord kWayWords[4] = {MazeWord::kWayRight, MazeWord::kWayDown,
                                              MazeWord::kWayLeft, MazeWord::kWayUp};

    // Which way does the search go from the cell just popped (`from_`), or
    // back at a dead end? `way` (1-4) the way it goes to `entered`, 0 a dead
    // end; `road` the stack after the step. The whole grid as the step finds
    // it (the cell entered still open, the road on the stack before the
    // step), its rows and columns counted from 1, and the ways tried in
    // order.
    teaching::Question which(int way, mark entered, const SqStack<mark>& road) const {
        teaching::Question q;
        q.kind = "maze-way";
        q.text = teaching::say(MazeWord::kAskWay, cellText(from_));
        q.form = teaching::AnswerForm::kWay;
        q.expected = way == 0 ? "b" : std::string(kWays[way - 1], 1);
        // The value of a cell as the step finds it.
        const auto before = [&](int r, int c) {
            return way != 0 && r == entered.row && c == entered.col ? 0 : maze[r][c];
        };
        // The road as the step finds it: without the cell entered, or with
        // the dead end still on it.
        std::vector<mark> onRoad(road.begin(), road.end() - (way != 0 ? 1 : 0));
        if (way == 0) onRoad.push_back(from_);
        const auto isOnRoad = [&](int r, int c) {
            for (const mark& m : onRoad)
                if (m.row == r && m.col == c) return true;
            return false;
        };
        const auto padded = [](int n) {
            const std::string text = std::to_string(n);
            return std::string(3 - text.size(), ' ') + text;
        };
        std::string header = "   ";
        for (int c = 0; c < kMazeCols; ++c) header += padded(c + 1);
        q.picture.push_back(header);
        for (int r = 0; r < kMazeRows; ++r) {
            std::string line = padded(r + 1);
            for (int c = 0; c < kMazeCols; ++c) {
                const int v = before(r, c);
                char glyph = '.';
                if (r == from_.row && c == from_.col)
                    glyph = '@';
                else if (r == kGoalRow && c == kGoalCol && v == 0)
                    glyph = 'G';
                else if (v == 2)
                    glyph = isOnRoad(r, c) ? 'o' : 'x';
                else if (v != 0)
                    glyph = '#';
                line += std::string("  ") + glyph;
            }
            q.picture.push_back(line);
        }
        q.picture.push_back(teaching::say(MazeWord::kMazeLegend));
        // The ways in the order the search tries them, up to the open one:
        // what each finds, and where the open one leads (the cell it starts
        // from is @ in the picture and in the question).
        static const int kRowStep[4] = {0, 1, 0, -1};
        static const int kColStep[4] = {1, 0, -1, 0};
        std::string tried;
        for (int k = 0; k < 4; ++k) {
            const mark next = {from_.row + kRowStep[k], from_.col + kColStep[k]};
            const std::string name = teaching::say(kWayWords[k]);
            std::string part;
            if (next.row < 1 || next.row > kMazeRows - 2 || next.col < 1 ||
                next.col > kMazeCols - 2)
                part = teaching::say(MazeWord::kWayOutside, name);
            else if (before(next.row, next.col) == 0)
                part = teaching::say(MazeWord::kWayOpen, name, cellText(next));
            else if (before(next.row, next.col) == 2)
                part = teaching::say(MazeWord::kWayVisited, name);
            else
                part = teaching::say(MazeWord::kWayWall, name);
            tried += (tried.empty() ? "" : teaching::say(MazeWord::kSeparator)) + part;
            if (k + 1 == way) break;
        }
        q.explanation = way == 0 ? "dead-end-goes-back" : "first-open-way";
        q.reason = {teaching::say(way == 0 ? MazeWord::kWhyDeadEnd : MazeWord::kWhyWayOrder),
                    tried};
        // The ways are tested in order from the first: the way taken holds;
        // at a dead end the last fails, and the search goes back.
        q.codeLine = wayLines_[0];
        if (way == 0) {
            q.decidingLine = wayLines_[3];
            q.decides = teaching::Question::Decides::kFails;
            q.nextLine = deadEndLine_;
        } else {
            q.decidingLine = wayLines_[way - 1];
            q.decides = teaching::Question::Decides::kHolds;
        }
        return q;
    }

    // The lines of the code the steps run.
    const int startLine_ = mazeSearchCode().line("start");
    const int popLine_ = mazeSearchCode().line("pop");
    const int goalLine_ = mazeSearchCode().line("goal");
    const int wayLines_[4] = {mazeSearchCode().line("right"), mazeSearchCode().line("down"),
                              mazeSearchCode().line("left"), mazeSearchCode().line("up")};
    const int deadEndLine_ = mazeSearchCode().line("dead-end");
    const int roadLine_ = mazeRoadCode().line("road");
    int wayLine_ = 0;  // the line of the step under way
    std::optional<teaching::Run> run_;
    int way_ = 0;
    bool started_ = false;
    mark from_ = {1, 1};  // the cell the step starts from
};

}  // namespace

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

namespace {

const int (*exerciseGrid)[kMazeCols] = nullptr;

}  // namespace

void useMazeData(const int (*grid)[14]) {
    exerciseGrid = grid;
}

void Maze() {
    const EmptiedOnExit<mark> road(S);
    console::Output& out = console::out();
    console::Input& in = console::in();
    int mazeData[kMazeRows][kMazeCols];
    const int(*start)[kMazeCols] = exerciseGrid != nullptr ? exerciseGrid : kDefaultMaze;
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) mazeData[i][j] = start[i][j];
    out << "\n\t=======================Maze Problem=======================" << endl;
    setCayonon5f();
    out << "\n\tGiven a maze, find a path from start to goal." << endl;
    setWhiteon5f();
    MazeRows rows(mazeData);
    setGreenon5f();
    if (exerciseGrid != nullptr)
        out << teaching::say(MazeWord::kExerciseMaze) << endl;
    else
        out << "\n\tThe Default Maze Data Are: \n" << endl;
    setWhiteon5f();
    mazeDataPrint();

    in.discard();
    setCayonon5f();
    out << "\n\tPress ENTER to show the road, others to load from maze.txt: ";
    setWhiteon5f();
    const int c = in.getChar();
    teaching::Visit trace(15);
    if (c == '\n') {
        trace.afterEntry();
    } else if (LoadMazeData()) {
        setGreenon5f();
        out << "\n\tThe Maze Data of maze.txt Are: \n" << endl;
        setWhiteon5f();
        mazeDataPrint();
    }

    bool found = false;
    if (trace.on()) {
        MazeTrace steps(trace, mazeData);
        if (steps.followed()) {
            found = findRoad(steps);
            if (found) numberRoad(steps);
        } else {
            found = findRoad();
            if (found) numberRoad();
        }
        steps.done();
    } else {
        found = findRoad();
        if (found) numberRoad();
    }
    if (found) {
        mazePrint();
    } else {
        setCayonon5f();
        out << "\n\tNo ways out in this maze." << endl;
        setWhiteon5f();
    }
}
