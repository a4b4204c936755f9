#include "puzzles/n_queens/n_queens.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "console/progress.h"
#include "puzzles/n_queens/code.h"
#include "puzzles/n_queens/queen_search.h"
#include "puzzles/n_queens/queens_words.h"
#include "teaching/trace.h"
#include "teaching/waits.h"

using console::endl;

int ChessBoard[100][100] = {};
bool flag = true;

namespace {

// Boards printed in full; the next solution prints a line of dots.
constexpr long long kPrintedSolutions = 100;

long long solutionsSoFar() {
    return cnt;
}

// The largest board whose searches are traced.
constexpr int kMaxTracedQueens = 8;

std::string columnText(int col) {
    return std::to_string(col + 1);
}

// One search as a run: the queens placed on Q and taken off it again, each
// with Q after it (columns counted from 1 on the screen, as the solutions
// show them; from 0 in the events, as Q holds them), and each solution. The
// columns found attacked in a row are told in the line of the step that
// follows them, so that a line is a queen placed or taken away.
class QueenTrace : public QueenObserver, public PlacementObserver {
   public:
    // `search` is "recursive" or "stack", as the run event says.
    QueenTrace(teaching::Visit& visit, int n, const char* search)
        : n_(n),
          recursive_(std::string(search) == "recursive"),
          code_(recursive_ ? queensRecursiveCode() : queensStackCode()),
          tryFrom_(static_cast<std::size_t>(n) + 1, 0) {
        const QueensWord searchWord = std::string(search) == "recursive"
                                          ? QueensWord::kSearchRecursive
                                          : QueensWord::kSearchStack;
        // The search named in each language's words, in the title of each.
        const teaching::Title title(
            teaching::sayIn(console::Language::kEnglish, QueensWord::kTitleQueens, n,
                            teaching::sayIn(console::Language::kEnglish, searchWord)),
            teaching::say(QueensWord::kTitleQueens, n, teaching::say(searchWord)));
        run_.emplace(
            visit, title, std::initializer_list<teaching::Shot>{stack(Q, 0)},
            [n, search](teaching::JsonWriter& json) {
                json.key("n").value(n);
                json.key("search").value(search);
            },
            &code_);
        // A queen goes on on the line that places it (a trial's push), comes
        // off where the search goes back (the recursive one: its call
        // returned; the stack one: its pop).
        pushLine_ = code_.line(recursive_ ? "place" : "push");
        popLine_ = code_.line(recursive_ ? "back" : "pop");
        solutionLine_ = code_.line("solution");
    }
    void done() { run_->done(); }
    // Whether a view takes the steps (else the run is only started and ended).
    bool followed() const { return run_->followed(); }

    // The recursive search: Q[0..row] stand after a placement.
    void placed(int row, int col) override { push(row, col, Q, row + 1, true); }
    void attacked(int row, int col) override { note(row, col); }
    void removed(int row, int col) override { pop(row, col, Q, row); }
    void solvedAt(long long count, int n) { solved(count, Q, n); }

    // The stack search.
    void pushed(const int* columns, int size, bool safe) override {
        push(size - 1, columns[size - 1], columns, size, safe);
    }
    void popped(int col, const int* columns, int size) override {
        if (lastPushSafe_.size() > static_cast<std::size_t>(size) &&
            !lastPushSafe_[static_cast<std::size_t>(size)]) {
            // A column found attacked comes off again at once.
            run_->event("pop", [&](teaching::Event& e) {
                e.stack("Q").field("value", col).code(popLine_);
            });
            note(size, col);
            return;
        }
        pop(size, col, columns, size);
    }
    void solved(long long count, const int* columns, int size) override {
        run_->step("note", [&](teaching::Event& e) {
            e.field("solution", count).code(solutionLine_);
            e.line(teaching::say(QueensWord::kSolutionFound, count), stack(columns, size));
        });
    }

   private:
    static teaching::Shot stack(const int* columns, int size) {
        return teaching::Shot("Q", columns, static_cast<std::size_t>(size), columnText,
                              [](teaching::JsonWriter& json, int col) { json.value(col); });
    }

    // "row R: 1 2 attacked, " for the columns of row R found attacked since
    // the last line, and forgets them.
    std::string attackedBefore() {
        if (attacked_.empty()) return "";
        std::string text = teaching::say(QueensWord::kAttacked, attackedRow_ + 1, attacked_);
        attacked_.clear();
        return text;
    }
    void note(int row, int col) {
        attackedRow_ = row;
        attacked_ += (attacked_.empty() ? "" : " ") + columnText(col);
    }
    void push(int row, int col, const int* columns, int size, bool safe) {
        if (lastPushSafe_.size() <= static_cast<std::size_t>(row))
            lastPushSafe_.resize(static_cast<std::size_t>(row) + 1);
        lastPushSafe_[static_cast<std::size_t>(row)] = safe;
        if (!safe) {
            run_->event("push", [&](teaching::Event& e) {
                e.stack("Q").field("value", col).field("safe", false).code(pushLine_);
            });
            return;
        }
        const std::size_t from = tryFrom_[static_cast<std::size_t>(row)];
        // The next row starts from its first column.
        tryFrom_[static_cast<std::size_t>(row) + 1] = 0;
        run_->step("push", [&](teaching::Event& e) {
            e.ask([&] { return placing(row, col, static_cast<int>(from), columns); });
            e.stack("Q").field("value", col).field("safe", true).code(pushLine_);
            std::string words = attackedBefore();
            words += words.empty() ? teaching::say(QueensWord::kRowPush, row + 1, columnText(col))
                                   : teaching::say(QueensWord::kPushColumn, columnText(col));
            e.line(words, stack(columns, size));
        });
    }
    void pop(int row, int col, const int* columns, int size) {
        // The row goes on from the column after the queen taken away.
        tryFrom_[static_cast<std::size_t>(row)] = static_cast<std::size_t>(col) + 1;
        run_->step("pop", [&](teaching::Event& e) {
            e.stack("Q").field("value", col).code(popLine_);
            const std::string before = attackedBefore();
            e.line(before.empty()
                       ? teaching::say(QueensWord::kBackPop, columnText(col), row + 1)
                       : before + teaching::say(QueensWord::kNoneLeftPop, columnText(col), row + 1),
                   stack(columns, size));
        });
    }

    // Where does the queen of `row` go, the search trying from column `from`
    // (both from 0), with the queens of the rows above at `columns`? The
    // board as the step finds it; the columns before `col` are attacked.
    teaching::Question placing(int row, int col, int from, const int* columns) const {
        teaching::Question q;
        q.kind = "queen-column";
        q.text = teaching::say(QueensWord::kAskColumn, row + 1, n_, from + 1);
        q.form = teaching::AnswerForm::kColumn;
        q.limit = n_;
        q.expected = columnText(col);
        std::string header = "    ";
        for (int c = 0; c < n_; ++c) header += " " + columnText(c);
        q.picture.push_back(header);
        for (int r = 0; r < n_; ++r) {
            std::string line = r == row ? ">" : " ";
            const std::string number = std::to_string(r + 1);
            line += std::string(3 - number.size(), ' ') + number;
            for (int c = 0; c < n_; ++c) {
                const char cell = r < row && columns[r] == c ? 'Q'
                                  : r == row && c < from     ? '-'
                                                             : '.';
                line += std::string(" ") + cell;
            }
            q.picture.push_back(line);
        }
        q.picture.push_back(teaching::say(QueensWord::kBoardLegend));
        q.explanation = "first-column-no-queen-attacks";
        // The first queen (from the top) that attacks column `c`: its row,
        // and whether in the same column; none (-1) when none does.
        const auto attacker = [&](int c) {
            for (int r = 0; r < row; ++r) {
                const int d = columns[r] - c;
                if (d == 0 || d == row - r || d == r - row) return std::make_pair(r, d == 0);
            }
            return std::make_pair(-1, false);
        };
        const auto attackedBy = [&](int c) {
            const std::pair<int, bool> by = attacker(c);
            return teaching::say(
                QueensWord::kWhyAttackedBy, columnText(c), by.first + 1,
                teaching::say(by.second ? QueensWord::kSameColumn : QueensWord::kDiagonal));
        };
        const std::string first = from == 0 ? teaching::say(QueensWord::kWhyColumn, columnText(col))
                                            : teaching::say(QueensWord::kWhyColumnFrom,
                                                            columnText(col), columnText(from));
        // Shown: the columns tried before it are attacked.
        if (col == from + 1)
            q.reason.push_back(attackedBy(from));
        else if (col > from)
            q.reason.push_back(teaching::say(QueensWord::kWhyAttackedColumns, columnText(from),
                                             columnText(col - 1)));
        q.reason.push_back(first);
        // A wrong column: the queen that attacks it, or why the search does
        // not put the queen there though none does.
        for (int c = 0; c < n_; ++c) {
            if (c == col) continue;
            std::string why;
            if (attacker(c).first >= 0)
                why = attackedBy(c);
            else if (c < from)
                why = teaching::say(QueensWord::kWhyTriedBefore, columnText(c), columnText(from));
            else
                why = teaching::say(QueensWord::kWhyFreeLater, columnText(c));
            q.reasonsFor.push_back({columnText(c), {why, first}});
        }
        // The test of the column decides, holding for the first column no
        // queen attacks: the recursive search tests before it places, the
        // stack one pushes the trial first.
        q.decides = teaching::Question::Decides::kHolds;
        if (recursive_) {
            q.codeLine = code_.line("check");
            q.nextLine = code_.line("place");
        } else {
            q.codeLine = code_.line("push");
            q.decidingLine = code_.line("judge");
        }
        return q;
    }

    int n_;
    bool recursive_;
    const teaching::Listing& code_;
    int pushLine_ = 0;
    int popLine_ = 0;
    int solutionLine_ = 0;
    std::vector<std::size_t> tryFrom_;  // per row: the column the search tries next
    std::optional<teaching::Run> run_;
    std::string attacked_;  // the columns found attacked since the last line
    int attackedRow_ = 0;
    std::vector<bool> lastPushSafe_;  // per row: whether its last push was safe
};

// Queen_BFS with its run traced.
void tracedPlacements(int N, QueenTrace& trace) {
    auto count = [N, &trace] {
        ++cnt;
        printQ(Q, N);
        trace.solvedAt(cnt, N);
    };
    queenPlacements(N, 0, count, trace);
}

}  // namespace

bool Queen_BFS(int N, int row) {
    auto count = [N] {
        ++cnt;
        printQ(Q, N);
    };
    queenPlacements(N, row, count);
    return true;
}

void printQ(int* columns, int n) {
    console::Output& out = console::out();
    if (cnt > kPrintedSolutions) {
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
    flag = !flag;
}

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
    int N = 0;
    while (!in.readInt(N) || N < 0 || N > kMaxQueens) showNotice();

    teaching::Visit visit(14);
    const bool traced = visit.on() && N <= kMaxTracedQueens;
    visit.afterEntry();
    visit.note(teaching::say(traced ? QueensWord::kQueensNote : QueensWord::kQueensTooLarge));
    // The searches' times leave out the time the user took at the trace's
    // waits.
    std::optional<teaching::SearchClock> clock;
    clock.emplace();
    {
        console::ProgressScope progress(solutionsSoFar);
        if (traced) {
            QueenTrace steps(visit, N, "recursive");
            if (steps.followed())
                tracedPlacements(N, steps);
            else
                Queen_BFS(N, 0);
            steps.done();
        } else {
            Queen_BFS(N, 0);
        }
    }
    long long used = clock->seconds();
    setCayonon5f();
    out << "\n\tBacktracking Alogithm:" << endl;
    setWhiteon5f();
    out << "\n\tThere are " << cnt << " solutions." << endl;
    setGreenon5f();
    out << "\n\tTime used: " << used << endl;

    in.discard();
    cnt = 0;
    clock.emplace();
    {
        console::ProgressScope progress(solutionsSoFar);
        if (traced) {
            QueenTrace steps(visit, N, "stack");
            if (steps.followed())
                Queen_Stack(N, 0, steps);
            else
                Queen_Stack(N, 0);
            steps.done();
        } else {
            Queen_Stack(N, 0);
        }
    }
    used = clock->seconds();
    setCayonon5f();
    out << "\n\n\tStack Backtracking Alogithm:" << endl;
    setWhiteon5f();
    out << "\n\tThere are " << cnt << " solutions." << endl;
    setGreenon5f();
    out << "\n\tTime used: " << used << endl;
    setWhiteon5f();
}
