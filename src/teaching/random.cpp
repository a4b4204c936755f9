/*
 * Hashes what names a run into a seed, and draws bounded numbers from a state that moves on with
 * each draw, so an added or dropped draw shifts the later ones.
 */
#include "teaching/random.h"

namespace teaching {

std::uint64_t Random::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Random::below(std::uint64_t n) {
    if (n == 0) return 0;
    // The largest multiple of n that 64 bits hold: draws at or above it
    // would favour the small values, so they are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    for (;;) {
        const std::uint64_t r = next();
        if (r < limit) return r % n;
    }
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low can overflow int; -2 to 3 gives span 6, draws 0 to 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(below(span)));
}

bool Random::chance(int numerator, int denominator) {
    if (denominator <= 0) return false;
    return static_cast<int>(below(static_cast<std::uint64_t>(denominator))) < numerator;
}

std::uint64_t fnv1a(const std::string& bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        // Where char is signed, a byte above 0x7f would otherwise sign-extend and change the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t exerciseSeed(const std::string& assignment, const std::string& student, int attempt,
                           int place, int run) {
    // Built by count, as the literal "\0" would convert to an empty string; the separator keeps
    // "ab", "c" apart from "a", "bc".
    const std::string zero(1, '\0');
    return fnv1a(assignment + zero + student + zero + std::to_string(attempt) + zero +
                 std::to_string(place) + zero + std::to_string(run) + zero);
}

}  // namespace teaching
