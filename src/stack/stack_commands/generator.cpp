#include "stack/stack_commands/generator.h"

#include <algorithm>
#include <string>
#include <vector>

teaching::Exercise stackCommandsExercise(teaching::Random& random, int level, int /*run*/) {
    // At level 3, 11 pushes and 3 pops take 14 of the 12 to 16 commands.
    const int commands = level == 1 ? random.between(4, 6) : level == 2 ? random.between(8, 12)
                                                                        : random.between(14, 16);
    const int pops = level == 1 ? 2 : level == 2 ? 4 : 3;
    const int deepest = level >= 3 ? 11 : 0;
    // The commands after the clear: pops, pushes enough that no pop finds
    // the stack empty (and, at level 3, that it reaches `deepest`), and
    // looks (get top, show) for the rest.
    const int rest = commands;
    int pushes = pops + (random.chance(1, 2) ? 1 : 0);
    if (pushes < deepest) pushes = deepest;
    int looks = rest - pops - pushes;
    if (looks < 0) {
        pushes += looks;
        looks = 0;
    }
    std::vector<char> order;
    order.insert(order.end(), static_cast<std::size_t>(pushes), '3');
    order.insert(order.end(), static_cast<std::size_t>(pops), '4');
    order.insert(order.end(), static_cast<std::size_t>(looks), 'l');
    // A random order in which the stack never runs empty at a pop and, at
    // level 3, holds `deepest` elements once.
    for (;;) {
        random.shuffle(order);
        int size = 0;
        int most = 0;
        bool fine = true;
        for (const char c : order) {
            if (c == '3') most = std::max(most, ++size);
            if (c == '4' && size-- == 0) fine = false;
        }
        if (fine && most >= deepest) break;
    }
    // The commands end with values on the stack, so that the questions
    // about them as a whole have a top to ask of: where they would leave it
    // empty, the last look becomes a push (or, with no look, a push comes
    // last), which no pop after it can find missing.
    int left = 0;
    for (const char c : order) left += c == '3' ? 1 : c == '4' ? -1 : 0;
    if (left == 0) {
        const auto look = std::find(order.rbegin(), order.rend(), 'l');
        if (look != order.rend())
            *look = '3';
        else
            order.push_back('3');
    }
    teaching::Exercise exercise;
    exercise.lines = {"6", ""};
    // The runs the lines make: the clear, every push and pop, and each look
    // at a stack that is not empty (a look at an empty one says so, no run).
    exercise.runs = 1;
    int size = 0;
    for (const char c : order) {
        if (c == '3') {
            exercise.lines.push_back("3");
            exercise.lines.push_back(std::to_string(random.between(1, 99)));
            ++size;
            ++exercise.runs;
        } else if (c == '4') {
            exercise.lines.push_back("4");
            --size;
            ++exercise.runs;
        } else {
            exercise.lines.push_back(random.chance(1, 2) ? "5" : "2");
            if (size > 0) ++exercise.runs;
        }
        exercise.lines.push_back("");
    }
    return exercise;
}
