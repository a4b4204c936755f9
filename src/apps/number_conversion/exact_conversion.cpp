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

// The same number kept in decimal as well, while the steps are shown: in
// limbs of nine decimal digits, least significant first, with no zero limb
// at the top, so that each step's numbers are written in decimal in time
// linear in their length (written from the binary limbs, each would take
// time that grows with the square of its length).
class Decimal {
   public:
    static constexpr std::uint64_t kLimb = 1000000000;  // 10^9

    Decimal() = default;
    // `binary` in decimal (once, in time that grows with its square).
    explicit Decimal(Limbs binary) {
        while (!binary.empty()) {
            console::checkpoint();
            limbs_.push_back(static_cast<std::uint32_t>(divide(binary, kLimb)));
        }
    }

    // this = this * factor + addend, both below 2^32.
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = limb * factor + carry;
            limb = static_cast<std::uint32_t>(t % kLimb);
            carry = t / kLimb;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kLimb));
            carry /= kLimb;
        }
    }
    // this = this / divisor (below 2^32).
    void divideBy(std::uint64_t divisor) {
        std::uint64_t rem = 0;
        for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
            const std::uint64_t cur = rem * kLimb + *it;
            *it = static_cast<std::uint32_t>(cur / divisor);
            rem = cur % divisor;
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    // The decimal digits, most significant first; "0" for zero.
    std::string text() const {
        if (limbs_.empty()) return "0";
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            char nine[9];
            std::uint32_t v = *it;
            for (int k = 8; k >= 0; --k) {
                nine[k] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            text.append(nine, sizeof nine);
        }
        return text;
    }

   private:
    std::vector<std::uint32_t> limbs_;
};

// Digit by digit while the observer shows the steps, then the rest at once.
Limbs parseObserved(const std::string& numStr, int srcBase, ConversionObserver& observer) {
    Limbs limbs;
    Decimal decimal;
    std::string now = decimal.text();
    std::size_t pos = 0;
    for (; pos < numStr.size() && observer.showing(); ++pos) {
        console::checkpoint();
        const int d = digitValue(numStr[pos]);
        const int value = d < 0 ? 0 : d;
        multiplyAdd(limbs, static_cast<std::uint64_t>(srcBase), static_cast<std::uint64_t>(value));
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
        decimal.multiplyAdd(static_cast<std::uint64_t>(srcBase), static_cast<std::uint64_t>(value));
        std::string previous = std::move(now);
        now = decimal.text();
        observer.accumulated(numStr[pos], value, previous, srcBase, now);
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
    if (!observer.showing()) {
        digits = digitsOf(limbs, objBase);
        observer.skipped(static_cast<long long>(digits.size()));
        return digits;
    }
    Decimal decimal(limbs);
    std::string quotient = decimal.text();
    // Zero, too, takes one division, which gives its digit 0.
    bool first = true;
    while ((first || !limbs.empty()) && observer.showing()) {
        first = false;
        console::checkpoint();
        // The dividend is the quotient of the division before.
        const std::string dividend = std::move(quotient);
        const auto remainder = static_cast<int>(divide(limbs, static_cast<std::uint64_t>(objBase)));
        decimal.divideBy(static_cast<std::uint64_t>(objBase));
        quotient = decimal.text();
        digits.insert(digits.begin(), digitChar(remainder));
        observer.divided(dividend, objBase, quotient, remainder, digits);
    }
    if (digits.empty() || !limbs.empty()) {
        // The quotient left over gives the leading digits, one per division.
        const std::string leading = digitsOf(limbs, objBase);
        observer.skipped(static_cast<long long>(leading.size()));
        digits.insert(0, leading);
    }
    return digits;
}
