/*
 * Draws a random conversion exercise whose result has a set number of digits. The bases are
 * settled first, then a value is drawn from the range with that many digits in the target base,
 * and last it is written in the source base for typing in.
 */
#include "apps/number_conversion/generator.h"

#include <string>

#include "apps/digit_alphabet.h"

namespace {

long long power(int base, int exponent) {
    long long result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

}  // namespace

teaching::Exercise conversionExercise(teaching::Random& random, int level, int /*run*/) {
    int from = 10;
    int to = 2;
    int digits = 6;
    if (level == 2) {
        to = random.chance(1, 2) ? 8 : 16;
        digits = 3;
    } else if (level >= 3) {
        do {
            from = random.between(2, 62);
        } while (from == 10);
        do {
            to = random.between(2, 62);
        } while (to == from);
        digits = 4;
    }
    // A value with exactly `digits` digits in base `to`.
    const long long low = power(to, digits - 1);
    // For base 2 and 6 digits the range is 32 to 63, so the answer takes 6 divisions.
    const long long high = power(to, digits) - 1;
    const auto value = static_cast<long long>(random.below(static_cast<std::uint64_t>(high - low + 1))) + low;
    teaching::Exercise exercise;
    exercise.lines = {std::to_string(from), std::to_string(to), NS_Trans(from, value)};
    return exercise;
}
