/*
 * Gives callers the interactive N-queens run without its board and helpers.
 */
#pragma once

void nQueens();
