#include "apps/palindrome_string/generator.h"

#include <vector>

namespace {

// The characters of level 3: common ones, each three bytes of UTF-8.
const char* const kChinese[] = {"上", "海", "自", "来", "水", "山", "人", "天", "地", "中",
                                "月", "日", "花", "云", "风", "雨", "大", "小", "心", "门"};

std::string letter(teaching::Random& random, int level) {
    if (level >= 3) return kChinese[random.below(sizeof kChinese / sizeof kChinese[0])];
    return std::string(1, static_cast<char>('a' + random.below(26)));
}

}  // namespace

namespace {

// The pops a line's quiz asks about: all of its characters for a
// palindrome, up to the first difference for a line that is not one.
long long pops(const std::vector<std::string>& characters) {
    const std::size_t n = characters.size();
    for (std::size_t i = 0; i < n; ++i)
        if (characters[i] != characters[n - 1 - i]) return static_cast<long long>(i) + 1;
    return static_cast<long long>(n);
}

std::vector<std::string> lineOf(teaching::Random& random, int level, int run);

}  // namespace

std::string palindromeLine(teaching::Random& random, int level, int run) {
    std::string line;
    for (const std::string& c : lineOf(random, level, run)) line += c;
    return line;
}

teaching::Exercise palindromeExercise(teaching::Random& random, int level, int run) {
    const std::vector<std::string> characters = lineOf(random, level, run);
    teaching::Exercise exercise;
    exercise.lines = {""};
    for (const std::string& c : characters) exercise.lines.front() += c;
    // The lengths a level allows are far apart (8 to 15): so that every
    // student is asked about as much, a palindrome's run asks as many pops
    // as the level's shortest line has, a near one's two (three at level
    // 2), spread over the pops.
    exercise.asked = run % 2 == 1 ? (level == 2 ? 8 : 5) : (level == 2 ? 3 : 2);
    exercise.candidates = {pops(characters)};
    return exercise;
}

namespace {

std::vector<std::string> lineOf(teaching::Random& random, int level, int run) {
    const int length = level == 1 ? random.between(5, 7) : level == 2 ? random.between(8, 15)
                                                                      : random.between(5, 9);
    std::vector<std::string> characters(static_cast<std::size_t>(length));
    for (int i = 0; i < (length + 1) / 2; ++i) {
        characters[static_cast<std::size_t>(i)] = letter(random, level);
        characters[static_cast<std::size_t>(length - 1 - i)] = characters[static_cast<std::size_t>(i)];
    }
    if (run % 2 == 0) {
        // One character off, in the line's first half (the middle of an odd
        // line would leave it a palindrome), and as late in it as the level
        // lets the pops come before the difference.
        const int half = length / 2;
        const int at = random.between(half / 2, half - 1);
        std::string other;
        do {
            other = letter(random, level);
        } while (other == characters[static_cast<std::size_t>(at)]);
        characters[static_cast<std::size_t>(at)] = other;
    }
    return characters;
}

}  // namespace
