// Loading a maze from the file maze.txt in the working directory.
#pragma once

#include <iosfwd>

constexpr int kMazeValues = 168;  // 12 rows of 14 cells

// Reads the first 168 whitespace-separated tokens of `source` into `values`,
// in row order. Each must be a decimal integer with an optional sign that fits
// an int. False, as soon as it is known, when a token is anything else or the
// text ends before 168 tokens; what follows the 168th token is not read.
bool parseMazeValues(std::istream& source, int (&values)[kMazeValues]);

// Opens maze.txt for reading and writing (never creating or writing it) and
// reads it into the grid `maze` addresses. When the file cannot be opened, is
// not a regular file or is rejected by parseMazeValues, prints the failure
// line, leaves the grid alone and returns false.
bool LoadMazeData();
