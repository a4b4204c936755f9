#include "apps/number_conversion/exact_conversion.h"

#include <cstdint>
#include <vector>

#include "apps/digit_alphabet.h"
#include "apps/number_conversion/conversion_observer.h"
#include "console/interrupt.h"

namespace {

// The number is kept as 32-bit limbs, least significant first, with no zero
// limb at the top (zero has no limbs).
using Limbs = std::vector<std::uint32_t>;

// The largest power of `base` below 2^32 and its exponent: that many digits
// are handled with one pass over the limbs.
struct Chunk {
    std::uint64_t power = 1;
    int digits = 0;
};

Chunk chunkOf(int base) {
    Chunk chunk;
    const auto b = static_cast<std::uint64_t>(base);
    while (chunk.power * b <= 0xFFFFFFFFu) {
        chunk.power *= b;
        ++chunk.digits;
    }
    return chunk;
}

// limbs = limbs * factor + addend, with factor and addend below 2^32.
void multiplyAdd(Limbs& limbs, std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t t = limb * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
}

// limbs = limbs / divisor; returns the remainder. divisor lies below 2^32.
std::uint64_t divide(Limbs& limbs, std::uint64_t divisor) {
    std::uint64_t rem = 0;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        const std::uint64_t cur = (rem << 32) | *it;
        *it = static_cast<std::uint32_t>(cur / divisor);
        rem = cur % divisor;
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    return rem;
}

// limbs x srcBase^k + the k digits of numStr from `pos` on, in full groups.
void parseFrom(Limbs& limbs, const std::string& numStr, std::size_t pos, int srcBase) {
    const Chunk chunk = chunkOf(srcBase);
    // The first group takes the digits left over so that the others are full.
    std::size_t group = (numStr.size() - pos) % static_cast<std::size_t>(chunk.digits);
    if (group == 0) group = static_cast<std::size_t>(chunk.digits);
    while (pos < numStr.size()) {
        console::checkpoint();
        std::uint64_t value = 0;
        std::uint64_t factor = 1;
        for (std::size_t k = 0; k < group; ++k) {
            const int d = digitValue(numStr[pos + k]);
            value = value * static_cast<std::uint64_t>(srcBase) +
                    static_cast<std::uint64_t>(d < 0 ? 0 : d);
            factor *= static_cast<std::uint64_t>(srcBase);
        }
        multiplyAdd(limbs, factor, value);
        pos += group;
        group = static_cast<std::size_t>(chunk.digits);
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

Limbs parse(const std::string& numStr, int srcBase) {
    Limbs limbs;
    parseFrom(limbs, numStr, 0, srcBase);
    return limbs;
}

// The digits of `limbs` in `base`, most significant first; "0" for zero.
std::string digitsOf(Limbs limbs, int base) {
    if (limbs.empty()) return "0";
    const Chunk chunk = chunkOf(base);
    // Digits come out least significant first; each division yields a full
    // group, the zeros of the last one are trimmed at the end.
    std::string reversed;
    while (!limbs.empty()) {
        console::checkpoint();
        std::uint64_t rem = divide(limbs, chunk.power);
        for (int k = 0; k < chunk.digits; ++k) {
            reversed.push_back(digitChar(static_cast<int>(rem % static_cast<std::uint64_t>(base))));
            rem /= static_cast<std::uint64_t>(base);
        }
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
}

// A number in decimal.
std::string decimalOf(const Limbs& limbs) {
    return digitsOf(limbs, 10);
}

// Digit by digit while the observer shows the steps, then the rest at once.
Limbs parseObserved(const std::string& numStr, int srcBase, ConversionObserver& observer) {
    Limbs limbs;
    std::size_t pos = 0;
    for (; pos < numStr.size() && observer.showing(); ++pos) {
        console::checkpoint();
        const int d = digitValue(numStr[pos]);
        const int value = d < 0 ? 0 : d;
        const std::string previous = decimalOf(limbs);
        multiplyAdd(limbs, static_cast<std::uint64_t>(srcBase), static_cast<std::uint64_t>(value));
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
        observer.accumulated(numStr[pos], value, previous, srcBase, decimalOf(limbs));
    }
    if (pos < numStr.size()) {
        observer.skipped(static_cast<long long>(numStr.size() - pos));
        parseFrom(limbs, numStr, pos, srcBase);
    }
    return limbs;
}

}  // namespace

ExactNumber::ExactNumber(const std::string& numStr, int srcBase) : limbs_(parse(numStr, srcBase)) {}

std::string convertExact(const std::string& numStr, int srcBase, int objBase) {
    return ExactNumber(numStr, srcBase).digits(objBase);
}

ExactNumber::ExactNumber(const std::string& numStr, int srcBase, ConversionObserver& observer)
    : limbs_(parseObserved(numStr, srcBase, observer)) {}

std::string ExactNumber::digits(int objBase) const {
    return digitsOf(limbs_, objBase);
}

std::string ExactNumber::digits(int objBase, ConversionObserver& observer) const {
    Limbs limbs = limbs_;
    std::string digits;
    // Zero, too, takes one division, which gives its digit 0.
    bool first = true;
    while ((first || !limbs.empty()) && observer.showing()) {
        first = false;
        console::checkpoint();
        const std::string dividend = decimalOf(limbs);
        const auto remainder = static_cast<int>(divide(limbs, static_cast<std::uint64_t>(objBase)));
        digits.insert(digits.begin(), digitChar(remainder));
        observer.divided(dividend, objBase, decimalOf(limbs), remainder, digits);
    }
    if (digits.empty() || !limbs.empty()) {
        // The quotient left over gives the leading digits, one per division.
        const std::string leading = digitsOf(limbs, objBase);
        observer.skipped(static_cast<long long>(leading.size()));
        digits.insert(0, leading);
    }
    return digits;
}
