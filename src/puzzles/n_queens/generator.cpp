#include "puzzles/n_queens/generator.h"

#include <string>
#include <vector>

#include "puzzles/counter.h"
#include "puzzles/n_queens/queen_search.h"

namespace {

// The questions of each search on an n-by-n board: one at each queen
// placed on a column no queen attacks.
std::vector<long long> placements(int n) {
    struct Recursive final : PlacementObserver {
        long long count = 0;
        void placed(int, int) override { ++count; }
    } recursive;
    struct Stacked final : QueenObserver {
        long long safe = 0;
        void pushed(const int*, int, bool isSafe) override { safe += isSafe ? 1 : 0; }
    } stacked;
    auto nothing = [] {};
    queenPlacements(n, 0, nothing, recursive);
    Queen_Stack(n, 0, stacked);
    cnt = 0;
    return {recursive.count, stacked.safe};
}

}  // namespace

teaching::Exercise queensExercise(teaching::Random& random, int level, int /*run*/) {
    teaching::Exercise exercise;
    const int n = level == 1 ? 4 : level == 2 ? random.between(5, 6) : random.between(7, 8);
    exercise.lines = {std::to_string(n)};
    exercise.asked = level == 1 ? 6 : level == 2 ? 10 : 14;
    exercise.candidates = placements(n);
    return exercise;
}
