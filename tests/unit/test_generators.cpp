// The exercises the generators make: valid for their item at each level
// over many seeds (expressions that evaluate exactly to a value other than
// 0, palindromes and near ones, balanced and unbalanced brackets, numbers of
// their base, knapsacks with an exact fill, mazes with a road and dead
// ends), the same for the same seed, and different for different students.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/bracket_matching/generator.h"
#include "apps/digit_alphabet.h"
#include "apps/expression/expression.h"
#include "apps/expression/generator.h"
#include "apps/number_conversion/generator.h"
#include "apps/palindrome_string/generator.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "console/characters.h"
#include "console/console.h"
#include "program/demonstrations.h"
#include "puzzles/knapsack/generator.h"
#include "puzzles/maze/generator.h"
#include "stack/sqstack.h"
#include "stack/stack_commands/generator.h"
#include "teaching/random.h"

namespace {

// The tests that use this take seeds 0 to 9999 at each of three levels, which makes 30,000
// exercises, or 60,000 where two runs are checked for each seed.
constexpr int kSeeds = 10000;

TEST(Random, TheSameSeedTheSameNumbersAndRangesKept) {
    // SplitMix64's first outputs for seed 0, as its definition gives them.
    teaching::Random zero(0);
    EXPECT_EQ(0xe220a8397b1dcdafULL, zero.next());
    EXPECT_EQ(0x6e789e6aa1b965f4ULL, zero.next());
    // Both generators must be drawn from in step: each pass takes one number from a and one from
    // b, so an extra draw from either would break the comparison.
    teaching::Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.between(-3, 3);
        EXPECT_EQ(x, b.between(-3, 3));
        EXPECT_GE(x, -3);
        EXPECT_LE(x, 3);
        seen.insert(x);
    }
    // The range -3 to 3 includes both ends and so has 7 values; all of them must turn up in 1000
    // draws. The two checks after this cover the degenerate ranges, an empty one that yields 0 and
    // one with a single value.
    EXPECT_EQ(7u, seen.size());
    EXPECT_EQ(0u, a.below(0));
    EXPECT_EQ(5, a.between(5, 5));
}

TEST(Random, TheSeedOfAnExerciseIsItsNamesHash) {
    // FNV-1a of "" and of "a", as the hash's definition gives them.
    EXPECT_EQ(0xcbf29ce484222325ULL, teaching::fnv1a(""));
    EXPECT_EQ(0xaf63dc4c8601ec8cULL, teaching::fnv1a("a"));
    // The zero byte is built by length because a "\0" literal would be taken as an empty C string
    // and add nothing. Each part of the name ends in this byte, so parts cannot run together: "ab"
    // then "c" hashes other bytes than "a" then "bc".
    const std::string zero(1, '\0');
    EXPECT_EQ(teaching::fnv1a("hw3" + zero + "li" + zero + "1" + zero + "2" + zero + "3" + zero),
              teaching::exerciseSeed("hw3", "li", 1, 2, 3));
    // Three students, two attempts, two places and two runs make 3 * 2 * 2 * 2 = 24 seeds, and a
    // collision would shrink the set. "li" and "Li" must differ, so case counts.
    std::set<std::uint64_t> seeds;
    for (const char* student : {"li", "Li", "wang"})
        for (int attempt = 1; attempt <= 2; ++attempt)
            for (int place = 1; place <= 2; ++place)
                for (int run = 1; run <= 2; ++run)
                    seeds.insert(teaching::exerciseSeed("hw3", student, attempt, place, run));
    EXPECT_EQ(24u, seeds.size());
}

// The operator table's cells an expression's evaluation consults.
void cellsOf(const std::string& line, std::set<std::pair<char, char>>& cells) {
    // Replays the operator stack without computing values. The '#' at the bottom meets the '#'
    // appended to the line. With the usual precedence, 1+2*3 compares # with +, + with *, * with
    // #, + with # and # with #: five comparisons, each recorded as the pair of stack top and
    // character read.
    std::vector<char> operators = {'#'};
    for (const char c : line + "#") {
        if (c >= '0' && c <= '9') continue;
        for (;;) {
            // Popping below can empty the stack on a malformed line, and back() must not be called
            // on an empty vector.
            if (operators.empty()) return;
            const char relation = Compare(operators.back(), c);
            cells.insert({operators.back(), c});
            if (relation == '<') {
                operators.push_back(c);
                break;
            }
            if (relation == '=') {
                operators.pop_back();
                break;
            }
            // Any other relation removes the top and compares the same character again with the
            // new top, so one character can consult several cells before it is pushed or matched.
            operators.pop_back();
        }
    }
}

TEST(Generators, ExpressionsAreExactNeverZeroAndAskAsTheirLevelSays) {
    std::set<std::pair<char, char>> cells;
    for (int level = 1; level <= 3; ++level) {
        // These are the allowed counts of table comparisons. An operator costs two, one when it is
        // pushed and one when it is popped; a pair of parentheses costs two, one to push and one
        // to match; the closing '#' costs one. Level 1 has two operators and no parentheses, hence
        // 2 * 2 + 1 = 5.
        const std::set<int> asks = level == 1 ? std::set<int>{5}
                                   : level == 2 ? std::set<int>{11, 13}
                                                : std::set<int>{21, 23};
        for (int seed = 0; seed < kSeeds; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed));
            const std::string line = expressionLine(random, level);
            long long value = 0;
            ASSERT_TRUE(exactValue(line, value)) << line;
            EXPECT_NE(0, value) << line;
            int operators = 0, pairs = 0, operands = 0;
            bool digit = false;
            for (const char c : line) {
                ASSERT_NE(std::string::npos, std::string("0123456789+-*/()").find(c)) << line;
                if (c >= '0' && c <= '9') {
                    // An operand is counted at its first digit only, so 12+3 has two operands, not
                    // three. This relies on digit still describing the previous character, which
                    // is why it is updated at the end of the loop.
                    if (!digit) ++operands;
                } else if (c == '(') {
                    ++pairs;
                } else if (c != ')') {
                    ++operators;
                }
                digit = c >= '0' && c <= '9';
            }
            EXPECT_EQ(1u, asks.count(2 * operators + 2 * pairs + 1)) << line;
            const int fewest = level == 1 ? 3 : level == 2 ? 4 : 7;
            EXPECT_GE(operands, fewest) << line;
            // Level 1 has exactly 3 operands, level 2 from 4 to 6 and level 3 from 7 to 9.
            EXPECT_LE(operands, fewest + (level == 1 ? 0 : 2)) << line;
            // Level 1 has no parentheses, level 3 some inside others.
            int depth = 0, deepest = 0;
            for (const char c : line) {
                if (c == '(') deepest = std::max(deepest, ++depth);
                if (c == ')') --depth;
            }
            if (level == 1) {
                EXPECT_EQ(0, pairs) << line;
            } else if (level == 3) {
                EXPECT_GE(deepest, 2) << line;
            } else {
                EXPECT_GE(pairs, 1) << line;
            }
            // The set gathers cells over all levels and seeds, since no single line reaches them
            // all. The two pairs that cannot occur are '(' on top when '#' is read and '#' on top
            // when ')' is read, as both need unbalanced parentheses.
            cellsOf(line, cells);
        }
    }
    // Between them the levels consult every cell a valid expression can:
    // every top of opter but ')' against every character read, but for the
    // two impossible pairs.
    EXPECT_EQ(6u * 7u - 2u, cells.size());
}

TEST(Generators, TheProgramEvaluatesEachExpressionToItsExactValue) {
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < 200; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed) * 7 + 1);
            const std::string line = expressionLine(random, level);
            long long exact = 0;
            ASSERT_TRUE(exactValue(line, exact));
            std::istringstream in(line + "\n");
            std::ostringstream out;
            console::ConsoleSession console(in, out);
            while (!opval.empty()) opval.pop();
            // GetValue works in floating point, and the comparison has no tolerance, so the result
            // must equal the integer from exactValue to the last bit. The operand stack opval
            // outlives each expression: it is emptied before the call, and the result is popped
            // after it.
            EXPECT_EQ(static_cast<double>(exact), GetValue()) << line;
            opval.pop();
            EXPECT_EQ("", out.str()) << line;  // no notice
        }
}

TEST(Generators, PalindromesOnOddRunsNearOnesOnEvenRuns) {
    SqStack<int> stack(10);
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed)
            for (int run = 1; run <= 2; ++run) {
                // The generator is seeded afresh for each run, so both runs start from the same
                // random numbers and only the run number separates a palindrome from a near one.
                teaching::Random random(static_cast<std::uint64_t>(seed));
                const std::string line = palindromeLine(random, level, run);
                ASSERT_NE("0", line);
                // Lengths are counted in characters, not bytes. Level 3 uses only characters above
                // 0x7F, each of which takes at least two bytes in UTF-8, so line.size() would
                // report at least 10 for a line of 5.
                const std::vector<int> characters = console::characters(line, console::Encoding::utf8);
                const int length = static_cast<int>(characters.size());
                const int fewest = level == 2 ? 8 : 5;
                const int most = level == 1 ? 7 : level == 2 ? 15 : 9;
                EXPECT_GE(length, fewest) << line;
                EXPECT_LE(length, most) << line;
                for (const int c : characters) EXPECT_EQ(level == 3, c > 0x7F) << line;
                EXPECT_EQ(run == 1, isPalindromeLine(line, console::Encoding::utf8, stack)) << line;
            }
}

TEST(Generators, BracketsBalancedOnOddRunsNotOnEvenRuns) {
    SqStack<int> stack(10);
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed)
            for (int run = 1; run <= 2; ++run) {
                teaching::Random random(static_cast<std::uint64_t>(seed));
                const std::string line = bracketLine(random, level, run);
                ASSERT_NE("0", line);
                EXPECT_EQ(run == 1, bracketsMatch(line, console::Encoding::utf8, stack)) << line;
                // Nesting depth is only meaningful when each bracket is closed, so the unbalanced
                // lines of run 2 stop here. Counting depth without regard to kind is enough,
                // because bracketsMatch has already checked the kinds: ([]) reaches depth 2.
                if (run != 1) continue;
                int depth = 0, deepest = 0;
                for (const char c : line) {
                    if (c == '(' || c == '[' || c == '{') deepest = std::max(deepest, ++depth);
                    if (c == ')' || c == ']' || c == '}') --depth;
                }
                if (level == 1) {
                    EXPECT_EQ(2, deepest) << line;
                }
                if (level == 2) {
                    EXPECT_TRUE(deepest == 3 || deepest == 4) << line;
                }
                if (level == 3) {
                    EXPECT_EQ(5, deepest) << line;
                    for (const char kind : {'(', '[', '{'})
                        EXPECT_NE(std::string::npos, line.find(kind)) << line;
                }
                if (level == 1) {
                    EXPECT_EQ(std::string::npos, line.find('{')) << line;
                }
            }
}

TEST(Generators, NumbersOfTheirBaseWithTheirLevelsDigits) {
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed));
            const teaching::Exercise exercise = conversionExercise(random, level, 1);
            // The three lines are the base converted from, the base converted to and the number.
            // The count is asserted because the lines are indexed next.
            ASSERT_EQ(3u, exercise.lines.size());
            const int from = std::stoi(exercise.lines[0]);
            const int to = std::stoi(exercise.lines[1]);
            const std::string& number = exercise.lines[2];
            if (level < 3) {
                EXPECT_EQ(10, from);
            }
            if (level == 1) {
                EXPECT_EQ(2, to);
            }
            if (level == 2) {
                EXPECT_TRUE(to == 8 || to == 16);
            }
            if (level == 3) {
                // Level 3 never starts from base 10, but the target base is only held to 2 to 62,
                // so it may be 10.
                EXPECT_NE(10, from);
                EXPECT_GE(from, 2);
                EXPECT_LE(from, 62);
                EXPECT_GE(to, 2);
                EXPECT_LE(to, 62);
            }
            // The number is read digit by digit in its own base: 203 in base 5 goes 2, then 2 * 5
            // + 0 = 10, then 10 * 5 + 3 = 53. The assertions stop at a character that is no digit
            // of that base before it enters the sum.
            long long value = 0;
            for (const char c : number) {
                const int v = digitValue(c);
                ASSERT_GE(v, 0) << number;
                ASSERT_LT(v, from) << number;
                value = value * from + v;
            }
            EXPECT_NE('0', number[0]) << number;
            // The level fixes the length of the answer, not of the question. Six binary digits
            // mean values from 32 to 63; three digits mean 64 to 511 in base 8 and 256 to 4095 in
            // base 16.
            const std::size_t digits = level == 1 ? 6 : level == 2 ? 3 : 4;
            EXPECT_EQ(digits, NS_Trans(to, value).size()) << number << " to " << to;
        }
}

TEST(Generators, KnapsacksOfDistinctVolumesWithAnExactFill) {
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed));
            const KnapsackData data = knapsackData(random, level);
            EXPECT_EQ(static_cast<std::size_t>(4 + level), data.items.size());
            EXPECT_EQ(data.items.size(), std::set<int>(data.items.begin(), data.items.end()).size());
            bool filled = false;
            // Each number from 1 up stands for a choice of items, bit i being item i: subset 5,
            // binary 101, adds items 0 and 2. Starting at 1 leaves out the empty choice. With at
            // most 7 items there are no more than 127 sums to try.
            for (unsigned subset = 1; subset < (1u << data.items.size()); ++subset) {
                int sum = 0;
                for (std::size_t i = 0; i < data.items.size(); ++i)
                    if ((subset >> i & 1u) != 0) sum += data.items[i];
                filled = filled || sum == data.volume;
            }
            EXPECT_TRUE(filled);
            for (const int v : data.items) EXPECT_GT(v, 0);
        }
}

TEST(Generators, MazesWalledRoundWithARoadAndDeadEnds) {
    struct Counter final : MazeObserver {
        int deadEnds = 0;
        void deadEnd(mark) override { ++deadEnds; }
    };
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed));
            const MazeGrid grid = mazeGrid(random, level);
            for (int r = 0; r < kMazeRows; ++r)
                for (int c = 0; c < kMazeCols; ++c) {
                    const int cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    EXPECT_TRUE(cell == 0 || cell == 1);
                    if (r == 0 || r == kMazeRows - 1 || c == 0 || c == kMazeCols - 1) {
                        EXPECT_EQ(1, cell) << r << "," << c;
                    }
                }
            EXPECT_EQ(0, grid[1][1]);
            EXPECT_EQ(0, grid[10][12]);
            // The search takes its maze through a pointer to row pointers, so the const grid is
            // copied into a plain array and rows points into that copy. Both arrays are locals of
            // this pass, so maze is reset to null before they go away.
            int cells[kMazeRows][kMazeCols];
            int* rows[kMazeRows];
            for (int r = 0; r < kMazeRows; ++r) {
                for (int c = 0; c < kMazeCols; ++c)
                    cells[r][c] = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                rows[r] = cells[r];
            }
            maze = rows;
            Counter counter;
            ASSERT_TRUE(findRoad(counter)) << seed;
            S.clear();
            maze = nullptr;
            // A road alone is not enough: the search itself must run into at least 2, 4 or 7 dead
            // ends by level, as counted by the observer passed to findRoad.
            EXPECT_GE(counter.deadEnds, level == 1 ? 2 : level == 2 ? 4 : 7);
        }
}

TEST(Generators, StackCommandsNeverPopAnEmptyStackAndGrowItAtLevel3) {
    for (int level = 1; level <= 3; ++level)
        for (int seed = 0; seed < kSeeds; ++seed) {
            teaching::Random random(static_cast<std::uint64_t>(seed));
            const teaching::Exercise exercise = stackCommandsExercise(random, level, 1);
            ASSERT_GE(exercise.lines.size(), 2u);
            EXPECT_EQ("6", exercise.lines[0]);
            int size = 0, most = 0, pops = 0, commands = 0;
            // Commands start at the third line and differ in length. A push, choice 3, takes three
            // lines: the choice, the value and an empty line. The other choices take two. So "3",
            // "7", "", "4", "" is a push and a pop, and i goes from 2 to 5 to 7.
            for (std::size_t i = 2; i < exercise.lines.size();) {
                const std::string& choice = exercise.lines[i];
                ++commands;
                if (choice == "3") {
                    const int value = std::stoi(exercise.lines[i + 1]);
                    EXPECT_GE(value, 1);
                    EXPECT_LE(value, 99);
                    most = std::max(most, ++size);
                    EXPECT_EQ("", exercise.lines[i + 2]);
                    i += 3;
                    continue;
                }
                EXPECT_NE(std::string::npos, std::string("2456").find(choice)) << choice;
                if (choice == "4") {
                    // The size is tested before it is lowered, so a pop at size 0 fails the test.
                    EXPECT_GT(size--, 0);
                    ++pops;
                }
                EXPECT_EQ("", exercise.lines[i + 1]);
                i += 2;
            }
            EXPECT_EQ(level == 1 ? 2 : level == 2 ? 4 : 3, pops);
            const int fewest = level == 1 ? 4 : level == 2 ? 8 : 12;
            EXPECT_GE(commands, fewest);
            EXPECT_LE(commands, fewest + (level == 1 ? 2 : 4));
            if (level == 3) {
                // A depth of 11 takes at least 11 pushes, which with the 3 pops makes at least 14
                // commands, within the 12 to 16 allowed at this level.
                EXPECT_GE(most, 11);
            }
        }
}

// An item's whole input in an assignment: every run's lines.
std::string inputOf(const teaching::Assignable& item, const std::string& student, int level) {
    std::string input;
    for (int run = 1; run <= item.runs; ++run) {
        // Each run gets its own generator, seeded by its run number, so a run's lines do not
        // depend on how many numbers the runs before it drew.
        teaching::Random random(teaching::exerciseSeed("hw", student, 1, 1, run));
        for (const std::string& line : item.exercise(random, level, run).lines) input += line + "\n";
    }
    return input;
}

TEST(Generators, AThousandStudentsGetTheirOwnExercises) {
    for (const teaching::Demonstration* demonstration : program::demonstrations()) {
        const teaching::Assignable* item = demonstration->assignable;
        if (item == nullptr) continue;
        const std::string name = item->name;
        if (name != "7" && name != "8" && name != "10" && name != "12" && name != "15") continue;
        for (int level = 1; level <= 3; ++level) {
            std::map<std::string, long long> students;  // input -> how many got it
            for (int k = 0; k < 1000; ++k) {
                const std::string student = "student" + std::to_string(k);
                std::string input = inputOf(*item, student, level);
                if (name == "15") {
                    // The maze is not among the input lines, so its cells are appended as the
                    // characters 0 and 1. It is rebuilt from the seed of run 1, the one inputOf
                    // uses for that run.
                    teaching::Random random(teaching::exerciseSeed("hw", student, 1, 1, 1));
                    for (const auto& row : mazeGrid(random, level))
                        for (const int cell : row) input += static_cast<char>('0' + cell);
                }
                ++students[input];
            }
            long long same = 0;
            // A group of n students with equal input makes n * (n - 1) / 2 equal pairs: 3 students
            // give 3, a student alone gives 0. Of the 499,500 pairs among 1000 students, at most
            // one in twenty, 24,975, may be equal, while for item 15 none may.
            for (const auto& entry : students) same += entry.second * (entry.second - 1) / 2;
            const long long pairs = 1000LL * 999 / 2;
            if (name == "15")
                EXPECT_EQ(0, same) << "no two the same maze, level " << level;
            else
                EXPECT_LE(same * 20, pairs) << "item " << name << " level " << level;
            // The same student, the same exercise.
            EXPECT_EQ(inputOf(*item, "li", level), inputOf(*item, "li", level));
        }
    }
}

}  // namespace
