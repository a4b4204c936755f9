#include "apps/bracket_matching/generator.h"

#include <vector>

namespace {

const char kOpeners[] = "([{";
const char kClosers[] = ")]}";

// A balanced run of `pairs` pairs whose deepest nesting is exactly `depth`:
// a chain `depth` deep, then the other pairs each beside or inside one of
// the chain's pairs no deeper than it.
std::string balanced(teaching::Random& random, int pairs, int depth, int kinds) {
    // Each pair as its nesting level: the chain's first.
    std::string text;
    std::vector<int> open;  // the kinds of the pairs open
    int chain = depth;
    int rest = pairs - depth;
    for (;;) {
        const int level = static_cast<int>(open.size());
        const bool canOpen = (chain > 0 && level < depth) || (rest > 0 && level < depth);
        if (canOpen && (chain > 0 || level == 0 || random.chance(1, 2))) {
            const int kind = static_cast<int>(random.below(static_cast<std::uint64_t>(kinds)));
            text += kOpeners[kind];
            open.push_back(kind);
            if (chain > 0)
                --chain;
            else
                --rest;
        } else if (!open.empty()) {
            text += kClosers[open.back()];
            open.pop_back();
            if (open.empty() && chain == 0 && rest == 0) break;
        } else {
            break;
        }
        // A letter now and then, as a line has.
        if (random.chance(1, 6)) text += static_cast<char>('a' + random.below(26));
    }
    return text;
}

}  // namespace

std::string bracketLine(teaching::Random& random, int level, int run) {
    const int depth = level == 1 ? 2 : level == 2 ? random.between(3, 4) : 5;
    const int kinds = level == 1 ? 2 : 3;
    const int pairs = level == 1 ? 4 : level == 2 ? 6 : 8;
    std::string line;
    for (;;) {
        line = balanced(random, pairs, depth, kinds);
        // Level 3 shows all three kinds.
        if (level < 3) break;
        if (line.find('(') != std::string::npos && line.find('[') != std::string::npos &&
            line.find('{') != std::string::npos)
            break;
    }
    if (run % 2 == 1) return line;
    std::vector<std::size_t> closers;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ')' || line[i] == ']' || line[i] == '}') closers.push_back(i);
    switch (random.below(3)) {
        case 0: {
            // A wrong closer in the line's second half.
            const std::size_t at =
                closers[closers.size() / 2 + random.below(closers.size() - closers.size() / 2)];
            const std::size_t kind = std::string(kClosers).find(line[at]);
            line[at] = kClosers[(kind + 1 + random.below(static_cast<std::uint64_t>(kinds - 1))) %
                                static_cast<std::size_t>(kinds)];
            break;
        }
        case 1:
            // A closer missing: one of the last two.
            line.erase(closers[closers.size() - 1 - random.below(2)], 1);
            break;
        default:
            // One closer too many, at the end.
            line += kClosers[random.below(static_cast<std::uint64_t>(kinds))];
            break;
    }
    return line;
}

teaching::Exercise bracketExercise(teaching::Random& random, int level, int run) {
    teaching::Exercise exercise;
    exercise.lines = {bracketLine(random, level, run)};
    return exercise;
}
