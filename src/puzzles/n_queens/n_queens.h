// N queens: the printing recursive search, the board drawings and menu
// item 14. The searches themselves are in queen_search.h.
#pragma once

// The board of the solution being drawn: 1 where a queen stands.
extern int ChessBoard[100][100];
// The drawing style of the next board (letters or glyphs); it alternates from
// one solution to the next and is never reset.
extern bool flag;

// Counts in `cnt` every placement of queens in rows row to N - 1 of an N x N
// board (started as Queen_BFS(N, 0)) and prints each through printQ, in
// lexicographic order. Always true.
bool Queen_BFS(int N, int row);
// Prints solution number `cnt` (the columns of rows 0 to n - 1, counted from
// 0, shown from 1) and its board in the style `flag` selects, then inverts
// `flag`; from solution 101 on only one line of dots, once.
void printQ(int* columns, int n);
// Clears the top-left n x n corner of `ChessBoard`.
void initChessBoard(int n);
// `ChessBoard`'s top-left corner drawn in letters ("Q " and "X ").
void printChessBoardX(int row, int col);
// `ChessBoard`'s top-left corner drawn in glyphs, between two empty lines.
void printChessBoard(int row, int col);

// Menu item 14: reads N (0 to 20) and runs both searches with counts and times.
void nQueens();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& nQueensDemonstration();
