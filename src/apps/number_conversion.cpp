/*
 * Converts a whole number between bases 2 and 62, both as a plain function and as a dialogue that
 * can show its steps. The text is first turned into a value, kept as a 64-bit sum when each
 * digit's term fits 32 bits and as an exact number otherwise; the value then yields its decimal
 * form and its digits in the target base. An optional observer is told of each step as it is
 * computed, so the order of the calls decides where the steps appear among the printed lines. The
 * arithmetic does not refuse bad digits: the dialogue checks them beforehand.
 */
#include "apps/number_conversion.h"

#include <climits>
#include <optional>
#include <string>

#include "apps/conversion_observer.h"
#include "apps/digit_alphabet.h"
#include "apps/exact_conversion.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "console/trace.h"

using console::endl;

// Returns null for a character that is a digit of the base, else the ending of the message that
// refuses it. In base 16, f gives null, g the ending with one blank, and A the one with two, as
// its code lies between those of 9 and a.
const char* rejectionEnding(char ch, int srcBase) {
    // Compare codes as signed bytes, whatever the signedness of char.
    const int c = static_cast<signed char>(ch);
    // The highest digit allowed, f for base 16, is the upper bound of the last range tested below.
    const int sBase = static_cast<signed char>(digitChar(srcBase - 1));
    const char* const kOne = ". ";
    const char* const kTwo = ".  ";
    if (srcBase <= 10) return (c >= '0' && c <= sBase) ? nullptr : kOne;
    if (srcBase <= 36) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= sBase)) return nullptr;
        if (c >= 58 && c <= 96) return kTwo;
        return kOne;
    }
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= sBase))
        return nullptr;
    if ((c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return kTwo;
    return kOne;
}

// The caller prints the highest digit straight after this text, so each one ends in an open range:
// base 16 gives "0-9 and a-" followed by f.
const char* rejectionStem(int srcBase) {
    if (srcBase <= 10) return " can only be 0-";
    if (srcBase <= 36) return " can only be 0-9 and a-";
    return " can only be 0-9, a-z and A-";
}

// Tests each digit's term by itself, not their sum. In base 16, 7fffffff passes, as its largest
// term is 7*16^7 = 1879048192; 80000000 fails, as 8*16^7 is 2147483648, one above INT_MAX.
bool termsFit32(const std::string& numStr, int srcBase) {
    const std::size_t length = numStr.size();
    for (std::size_t i = 0; i < length; ++i) {
        const long long d = digitValue(numStr[i]);
        // Zeros add nothing, so leading zeros never make a number too long.
        if (d <= 0) continue;
        long long term = d;
        // Stopping once the limit is passed keeps the product within 64 bits: a term of at most
        // INT_MAX is multiplied by at most 62 before the next test.
        for (std::size_t k = i + 1; k < length && term <= INT_MAX; ++k) term *= srcBase;
        if (term > INT_MAX) return false;
    }
    return true;
}

namespace {

// The exact number is a member and must be built in either case; when the 64-bit sum serves, it is
// built from an empty string and not read afterwards.
ExactNumber exactOrZero(bool exact, const std::string& numStr, int srcBase,
                        ConversionObserver* observer) {
    if (!exact) return ExactNumber("", srcBase);
    if (observer != nullptr) return ExactNumber(numStr, srcBase, *observer);
    return ExactNumber(numStr, srcBase);
}

}  // namespace

// The initialiser of number_ reads exact_, so exact_ must stay declared first in the class:
// members are initialised in the order of declaration, not of this list.
WordValue::WordValue(const std::string& numStr, int srcBase, ConversionObserver* observer)
    : exact_(!termsFit32(numStr, srcBase)),
      number_(exactOrZero(exact_, numStr, srcBase, observer)) {
    if (exact_) return;
    // Every term fits 32 bits: the sum of the terms is exact in 64 bits.
    const int length = static_cast<int>(numStr.size());
    for (int i = 0; i < length; ++i) {
        const char digit = numStr[static_cast<std::size_t>(i)];
        const int d = digitValue(digit);
        const int power = length - i - 1;
        // For 1a in base 16 the terms are 1*16 and 10*1, and the sum goes 16, 26. The power is
        // taken only for digits above zero, since a long run of leading zeros would ask for powers
        // beyond 64 bits.
        const long long term = d > 0 ? d * static_cast<long long>(pow(srcBase, power)) : 0;
        value_ += term;
        if (observer != nullptr)
            observer->added(digit, d < 0 ? 0 : d, srcBase, power, term, value_);
    }
}

std::string WordValue::decimal() const {
    return exact_ ? number_.digits(10) : std::to_string(value_);
}

// Both representations can report their divisions. Without an observer the 64-bit value takes the
// plain conversion; with one, the callback turns each division's numbers into text, the form in
// which divided() takes them.
std::string WordValue::digits(int objBase, ConversionObserver* observer) const {
    if (exact_)
        return observer != nullptr ? number_.digits(objBase, *observer) : number_.digits(objBase);
    if (observer == nullptr) return NS_Trans(objBase, value_);
    return digitsInBase(objBase, value_,
                        [observer, objBase](long long dividend, long long quotient, int remainder,
                                            const std::string& digits) {
                            observer->divided(std::to_string(dividend), objBase,
                                              std::to_string(quotient), remainder, digits);
                        });
}

// Runs without an observer and checks nothing, so the digits and both bases must already be valid.
Conversion convertNumber(const std::string& numStr, int srcBase, int objBase) {
    const WordValue value(numStr, srcBase);
    return {value.decimal(), value.digits(objBase)};
}

namespace {

// Reads a base until one from 2 to 62 arrives; `rejected` answers the others.
int readBase(void (*rejected)()) {
    int base = 0;
    // The range is tested only after a successful read; a failed read and a base out of range are
    // answered alike, and the entry is discarded before the next attempt.
    while (!console::in().readInt(base) || base < 2 || base > 62) {
        console::in().discard();
        rejected();
    }
    return base;
}

void rejectObjectiveBase() {
    console::out() << "\n\tThe objective base must between 2 and 62." << endl;
    showNotice();
}

// One conversion as a run: the running sum of the value, then each division
// that makes a digit.
class ConversionTrace : public ConversionObserver {
   public:
    // Starts the run at once, so construct it just before the conversion whose steps it shows. It
    // keeps a reference to `trace`, which must outlive it.
    ConversionTrace(console::Trace& trace, const std::string& number, int from, int to)
        : trace_(trace) {
        run_.emplace(trace,
                     "convert " + number + " from base " + std::to_string(from) + " to base " +
                         std::to_string(to),
                     std::initializer_list<console::Shot>{},
                     [&number, from, to](console::JsonWriter& json) {
                         json.key("from").value(from);
                         json.key("to").value(to);
                         json.key("number").value(number);
                     });
    }
    void done() { run_->done(); }

    bool showing() const override { return run_->wantsSteps(); }
    // One term of the 64-bit sum; `sum` already includes it. The a of 1a in base 16 reads: 10 x
    // 16^0 = 10, sum 26.
    void added(char digit, int value, int srcBase, int power, long long term,
               long long sum) override {
        run_->step("note", [&](console::Event& e) {
            e.field("digit", std::string(1, digit)).field("value", value);
            e.field("power", power).field("term", term).field("sum", sum);
            e.line(console::traceChar(digit) + " is " + std::to_string(value) + ": " +
                   std::to_string(value) + " x " + std::to_string(srcBase) + "^" +
                   std::to_string(power) + " = " + std::to_string(term) + ", sum " +
                   std::to_string(sum));
        });
    }
    void accumulated(char digit, int value, const std::string& previous, int srcBase,
                     const std::string& now) override {
        // Said once per run, before the first such step, because these lines show a product of the
        // previous value instead of a sum of powers.
        if (!explained_) {
            trace_.note("the terms do not fit 32 bits: the value is built digit by digit");
            explained_ = true;
        }
        run_->step("note", [&](console::Event& e) {
            e.field("digit", std::string(1, digit)).field("value", value);
            e.field("previous", previous).field("sum", now);
            e.line(console::traceChar(digit) + " is " + std::to_string(value) + ": " + previous +
                   " x " + std::to_string(srcBase) + " + " + std::to_string(value) + " = " + now);
        });
    }
    // Each remainder is the next digit from the right, so it goes in front of those found before.
    // 26 to base 16 gives 26 / 16 = 1 remainder 10, digit a, then 1 / 16 = 0 remainder 1, and the
    // digits read 1a.
    void divided(const std::string& dividend, int base, const std::string& quotient, int remainder,
                 const std::string& digits) override {
        // The expected answer is the digit, not the remainder's decimal value: for a remainder of
        // 10 it is a.
        run_->step("note", [&](console::Event& e) {
            // Digits above 35 differ from those below only in case.
            e.ask({console::quizText(
                       dividend + " / " + std::to_string(base) + ": which digit is the remainder?",
                       dividend + " / " + std::to_string(base) + "：余数是哪个数字？"),
                   std::string(1, digitChar(remainder)),
                   {},
                   base > 36,
                   std::to_string(remainder)});
            e.field("dividend", dividend).field("base", base).field("quotient", quotient);
            e.field("remainder", remainder).field("digit", std::string(1, digitChar(remainder)));
            e.line(dividend + " / " + std::to_string(base) + " = " + quotient + " remainder " +
                   std::to_string(remainder) + ", digit " + digitChar(remainder) +
                   " in front: " + digits);
        });
    }
    void skipped(long long n) override { run_->skip(n); }

   private:
    console::Trace& trace_;
    std::optional<console::TraceRun> run_;
    bool explained_ = false;
};

}  // namespace

// Reads both bases, then the number, which is asked for again until each character is a digit of
// the source base. Only then does the conversion start.
void NumberConversion() {
    console::Output& out = console::out();
    console::Input& in = console::in();
    out << "\n\t=====================Number System Conversion=====================" << endl;
    setCayonon5f();
    out << "\nTo convert a number from source base to objective base. Each base of a number is "
           "between 2 and 62. Characters a-z stand for 10-35 and A-Z stand for 36-61."
        << endl;
    setWhiteon5f();
    out << "\n\tPlease input the source base(2-62):";
    in.discard();
    const int srcBase = readBase(showNotice);
    in.discard();
    out << "\n\tPlease input the objective base(2-62):";
    const int objBase = readBase(rejectObjectiveBase);
    setGreenon5f();
    out << "\n\tPlease input a number of Base " << srcBase << ": ";
    setWhiteon5f();
    in.discard();
    const char sBase = convertToChar(srcBase - 1);
    in.discard();
    std::string numStr;
    int flag = 0;
    do {
        in.readWord(numStr);
        flag = 0;
        // Only the first character that does not belong is reported; the whole word must then be
        // typed again.
        for (char ch : numStr) {
            const char* ending = rejectionEnding(ch, srcBase);
            if (ending == nullptr) continue;
            setYellowon5f();
            out << "\n\tThe characters for BASE " << srcBase << rejectionStem(srcBase) << sBase
                << ending << endl;
            setWhiteon5f();
            out << "\n\tPlease input again:";
            flag = 1;
            break;
        }
        if (flag == 1) in.discard();
    } while (flag == 1);
    // The value's steps follow the entry; the divisions follow the value.
    console::Trace trace(8);
    trace.afterEntry();
    // Declared after `trace`, so it is destroyed before the trace it refers to.
    std::optional<ConversionTrace> steps;
    if (trace.on()) steps.emplace(trace, numStr, srcBase, objBase);
    // Null when the trace is off; the conversion then runs the same way without reporting steps.
    ConversionObserver* observer = steps ? &*steps : nullptr;
    // Building the value already reports the steps of the sum, so they come out before the decimal
    // line below.
    const WordValue value(numStr, srcBase, observer);
    out << "\n\tThe decimal number of " << numStr << "(" << srcBase << ") is " << value.decimal()
        << "(10)." << endl;
    // Computed before the last line is printed, so the division steps stand between the two
    // results, and the run is closed before the final one.
    const std::string digits = value.digits(objBase, observer);
    if (steps) steps->done();
    out << "\n\tThe number " << numStr << "(" << srcBase << ") in base " << objBase
        << " is: " << digits << "(" << objBase << ")" << endl;
}
