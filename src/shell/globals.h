// The global objects the demonstrations share, defined in SqStack.cpp in this
// order. No global is reset between menu commands; each demonstration resets
// what it relies on.
#pragma once

#include "stack/sqstack.h"

// A maze cell.
struct point {
    int row;
    int col;
};
typedef point mark;

extern SqStack<mark> S;           // maze search stack
extern int** maze;                // row access to the running maze grid
extern const int initNum;         // values createStack pushes: 60
extern SqStack<int> s;            // demonstration stack, scratch for 7, 10, 13
extern int ChessBoard[100][100];  // N queens: 1 where a queen stands
extern long long cnt;             // step and solution counter (64-bit)
extern bool flag;                 // drawing style of the next chessboard
extern int Q[20];                 // N queens: queen column per row
extern int top;                   // N queens: top index into Q
extern SqStack<char> opter;       // expression operators
extern SqStack<double> opval;     // expression operands

// Empties a stack that a demonstration uses as scratch when the demonstration
// ends, however it ends: stopped by Ctrl-C it leaves the stack as its normal
// end would.
template <typename T>
class EmptiedOnExit {
   public:
    explicit EmptiedOnExit(SqStack<T>& stack) : stack_(stack) {}
    ~EmptiedOnExit() { stack_.clear(); }
    EmptiedOnExit(const EmptiedOnExit&) = delete;
    EmptiedOnExit& operator=(const EmptiedOnExit&) = delete;

   private:
    SqStack<T>& stack_;
};
