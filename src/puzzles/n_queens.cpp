/*
 * Runs the N-queens problem on the console: it asks for N, then solves the board twice, by
 * Queen_BFS and by Queen_Stack, and reports the count and time of each. Both reports read the
 * global cnt, which is therefore reset before each search. printQ() draws a solution by way of the
 * global ChessBoard and uses cnt to decide whether to draw at all. On small boards the stack
 * search can also be traced step by step, through QueenTrace.
 */
#include "puzzles/n_queens.h"

#include <ctime>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "console/progress.h"
#include "console/trace.h"
#include "puzzles/queen_search.h"

using console::endl;

// Scratch board for printing, 1 where a queen stands. Its size limits the n that printQ() and
// initChessBoard() may be given to 100.
int ChessBoard[100][100] = {};
// Chooses the drawing style of the next board. Nothing here resets it between runs, so after an
// odd number of printed boards the next run starts with the other style.
bool flag = true;

namespace {

// Boards printed in full; the next solution prints a line of dots.
constexpr long long kPrintedSolutions = 100;

long long solutionsSoFar() {
    return cnt;
}

// The largest board whose stack search is traced.
constexpr int kMaxTracedQueens = 8;

// Each push and pop of Q, columns counted from 1 as the solutions show them,
// and each solution.
class QueenTrace : public QueenObserver {
   public:
    // Keeps a reference, so the trace must outlive this object; nQueens() declares the trace first
    // for that reason.
    explicit QueenTrace(console::Trace& trace) : trace_(trace) {}

    void pushed(const int* columns, int size, bool safe) override {
        // The text is built inside the lambda, so it costs nothing unless step() calls it. The
        // column pushed is the last one, which needs size to be at least 1; a stored column 2 is
        // shown as 3.
        trace_.step([&] {
            return "push " + column(columns[size - 1]) + "  " + stack(columns, size) +
                   (safe ? "  safe" : "  attacked");
        });
    }
    void solved(long long count, const int* columns, int size) override {
        trace_.step([&] {
            return "solution " + std::to_string(count) + " found  " + stack(columns, size);
        });
    }
    void popped(int col, const int* columns, int size) override {
        // The column popped comes as its own argument and is not looked up in columns.
        trace_.step([&] { return "pop " + column(col) + "  " + stack(columns, size); });
    }

   private:
    static std::string column(int col) { return std::to_string(col + 1); }
    static std::string stack(const int* columns, int size) {
        return console::bracketed(columns, columns + size, column);
    }

    console::Trace& trace_;
};

}  // namespace

// Leaves the placing of queens to queenPlacements() and supplies what happens at a solution. The
// result is true even if none was found; the outcome is in cnt.
bool Queen_BFS(int N, int row) {
    auto count = [N] {
        // Counted before printing, because printQ() takes the solution's number from cnt.
        ++cnt;
        printQ(Q, N);
    };
    queenPlacements(N, row, count);
    return true;
}

void printQ(int* columns, int n) {
    console::Output& out = console::out();
    if (cnt > kPrintedSolutions) {
        // Solutions 1 to 100 are drawn, number 101 prints the dots, and from 102 on nothing is
        // printed.
        if (cnt == kPrintedSolutions + 1) out << "\n\t........." << endl;
        return;
    }
    initChessBoard(n);
    out << endl << endl;
    setGreenon5f();
    out << "  Solution " << cnt << ": ";
    for (int i = 0; i < n; ++i) {
        out << columns[i] + 1 << " ";
        ChessBoard[i][columns[i]] = 1;
    }
    setWhiteon5f();
    out << endl << endl;
    if (flag)
        printChessBoardX(n, n);
    else
        printChessBoard(n, n);
    // Reached only for boards that were drawn, so the two styles alternate from one drawn board to
    // the next.
    flag = !flag;
}

// Clears only the n by n corner. Marks of an earlier, larger board may remain outside it, but
// printQ() prints with the same n and does not reach them.
void initChessBoard(int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) ChessBoard[i][j] = 0;
}

void printChessBoardX(int row, int col) {
    console::Output& out = console::out();
    for (int i = 0; i < row; ++i) {
        out << "\t";
        for (int j = 0; j < col; ++j) {
            if (ChessBoard[i][j] != 0) {
                setYellowon5f();
                out << "Q ";
                setWhiteon5f();
            } else {
                out << "X ";
            }
        }
        out << endl;
    }
}

void printChessBoard(int row, int col) {
    console::Output& out = console::out();
    out << endl;
    for (int i = 0; i < row; ++i) {
        out << "\t";
        for (int j = 0; j < col; ++j) {
            if (ChessBoard[i][j] != 0) {
                setYellowon5f();
                out.glyph(true);
                setWhiteon5f();
            } else {
                out.glyph(false);
            }
        }
        out << endl;
    }
    out << endl;
}

void nQueens() {
    console::Output& out = console::out();
    console::Input& in = console::in();
    out << "\n\t=======================N Queens Problem=======================" << endl;
    setCayonon5f();
    out << "\nThe N-queen problem is the generalized problem of 8-queens or 4 queens' problem. "
           "Here, the N-queens are placed on a N * N chess board, which means that the "
           "chessboard has N rows and N columns and the N queens are placed on thus N * N "
           "chessboard such that no two queens are placed in the same row or in the same column "
           "or in same diagonal. So that, no two queens attack each other."
        << endl;
    setWhiteon5f();
    out << "\n\tPlease input N: ";
    cnt = 0;
    in.discard();
    // N is compared only after a successful read. A failed read, a negative number or one above
    // kMaxQueens shows the notice and reads again; 0 is accepted.
    int N = 0;
    while (!in.readInt(N) || N < 0 || N > kMaxQueens) showNotice();

    std::time_t start_time = std::time(nullptr);
    {
        // The inner block ends the progress display before the end time is taken and the results
        // are written.
        console::ProgressScope progress(solutionsSoFar);
        Queen_BFS(N, 0);
    }
    std::time_t end_time = std::time(nullptr);
    setCayonon5f();
    out << "\n\tBacktracking Alogithm:" << endl;
    setWhiteon5f();
    out << "\n\tThere are " << cnt << " solutions." << endl;
    setGreenon5f();
    out << "\n\tTime used: " << static_cast<long long>(end_time - start_time) << endl;

    in.discard();
    // Without this the second search would count on from the first one's total: at N = 4, from 2
    // instead of 0.
    cnt = 0;
    console::Trace trace;
    QueenTrace steps(trace);
    // Both conditions are needed: a board of 9 goes to the overload without an observer even when
    // tracing is on.
    const bool traced = trace.on() && N <= kMaxTracedQueens;
    if (traced)
        trace.note("the stack Q holds one column per row, counted from 1");
    else
        trace.note("boards above 8 by 8 are searched without a trace");
    start_time = std::time(nullptr);
    {
        console::ProgressScope progress(solutionsSoFar);
        if (traced)
            Queen_Stack(N, 0, steps);
        else
            Queen_Stack(N, 0);
    }
    end_time = std::time(nullptr);
    // Called on both paths, before the results of the stack search are written.
    trace.finish();
    setCayonon5f();
    out << "\n\n\tStack Backtracking Alogithm:" << endl;
    setWhiteon5f();
    out << "\n\tThere are " << cnt << " solutions." << endl;
    setGreenon5f();
    out << "\n\tTime used: " << static_cast<long long>(end_time - start_time) << endl;
    setWhiteon5f();
}
