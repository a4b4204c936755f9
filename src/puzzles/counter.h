// The counter of Hanoi's moves and of the solutions of N queens and the
// knapsack; each demonstration resets it before use. 64 bits: N queens up to
// 20 by 20 has more solutions than 32 bits can count.
#pragma once

extern long long cnt;
