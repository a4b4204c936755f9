/*
 * Defines the one count that the demonstrations share, zero at start.
 */
#include "puzzles/counter.h"

long long cnt = 0;
