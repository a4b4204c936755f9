// The random numbers of the exercises: a generator whose output is fixed by
// its code alone, so that one seed gives the same exercise on every platform
// and standard library (SplitMix64, and its own mapping to a range: the
// library's distributions differ between libstdc++ and libc++), and the seed
// of a run, a fixed hash of what names it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teaching {

class Random {
   public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The next 64 bits (SplitMix64).
    std::uint64_t next();
    // A whole number from 0 to `n` - 1, each as likely (rejection of the
    // uneven top of the 64-bit range); 0 when `n` is 0.
    std::uint64_t below(std::uint64_t n);
    // A whole number from `low` to `high`, both included.
    int between(int low, int high);
    // True with the chance `numerator` in `denominator`.
    bool chance(int numerator, int denominator);
    // One of `items`, each as likely.
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(items.size()))];
    }
    // `items` in a random order (Fisher-Yates).
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

   private:
    std::uint64_t state_;
};

// FNV-1a, 64 bits, of `bytes`, going on from `hash`.
std::uint64_t fnv1a(const std::string& bytes,
                    std::uint64_t hash = 0xcbf29ce484222325ULL);

// The seed of one exercise of an assignment: FNV-1a of the assignment's
// name, the student's id, the attempt, the item's place in the assignment
// and the run's number within it, written as text and each ended by a zero
// byte ("hw3\0li\0" "1\0" "2\0" "3\0").
std::uint64_t exerciseSeed(const std::string& assignment, const std::string& student, int attempt,
                           int place, int run);

}  // namespace teaching
