// The program's global objects, constructed before main in this order and
// destroyed after it in the reverse order.
#include "shell/globals.h"

SqStack<mark> S(10);
int** maze = nullptr;
extern const int initNum = 60;
SqStack<int> s(10);
int ChessBoard[100][100] = {};
long long cnt = 0;
bool flag = true;
int Q[20] = {};
int top = -1;
SqStack<char> opter(10);
SqStack<double> opval(10);
