/*
 * Runs the conversion dialogue and traces its steps. The input is checked character by character,
 * then WordValue picks one of two ways: a sum of terms in 64 bits when termsFit32() holds, or
 * ExactNumber when it does not. Both report to a ConversionObserver, which ConversionTrace turns
 * into steps and quiz questions. ConversionTrace repeats the termsFit32() test to choose its
 * listing, so the two choices have to stay the same test.
 */
#include "apps/number_conversion/number_conversion.h"

#include <climits>
#include <optional>
#include <string>

#include "apps/digit_alphabet.h"
#include "apps/number_conversion/code.h"
#include "apps/number_conversion/conversion_observer.h"
#include "apps/number_conversion/conversion_words.h"
#include "apps/number_conversion/exact_conversion.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "teaching/picture.h"
#include "teaching/shown.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"

using console::endl;

const char* rejectionEnding(char ch, int srcBase) {
    // Compare codes as signed bytes, whatever the signedness of char.
    const int c = static_cast<signed char>(ch);
    // The highest digit of the base, which bounds the last digit group: f for base 16, D for base
    // 40.
    const int sBase = static_cast<signed char>(digitChar(srcBase - 1));
    const char* const kOne = ". ";
    const char* const kTwo = ".  ";
    if (srcBase <= 10) return (c >= '0' && c <= sBase) ? nullptr : kOne;
    if (srcBase <= 36) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= sBase)) return nullptr;
        // Codes 58 to 96 lie between the digits and the small letters and include the capitals. In
        // base 16, G (71) gets the two-space ending, while g (103) lies past f and gets the
        // one-space ending.
        if (c >= 58 && c <= 96) return kTwo;
        return kOne;
    }
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= sBase))
        return nullptr;
    // With capitals as digits there are two gaps, one on each side of them. A capital above the
    // highest digit is in neither: E in base 40 gets the one-space ending.
    if ((c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return kTwo;
    return kOne;
}

const char* rejectionStem(int srcBase) {
    if (srcBase <= 10) return " can only be 0-";
    if (srcBase <= 36) return " can only be 0-9 and a-";
    return " can only be 0-9, a-z and A-";
}

bool termsFit32(const std::string& numStr, int srcBase) {
    const std::size_t length = numStr.size();
    for (std::size_t i = 0; i < length; ++i) {
        const long long d = digitValue(numStr[i]);
        // A zero adds nothing at any position, so leading zeros do not push a number onto the
        // exact path.
        if (d <= 0) continue;
        long long term = d;
        // Stopping once the term passes INT_MAX keeps the product far inside long long for a
        // number of any length. In base 16, 80000000 gives 8 x 16^7 = 2147483648, one too many,
        // while 7fffffff passes. The test is for single terms: 2999999999 in base 10 passes too,
        // though its sum needs more than 32 bits.
        for (std::size_t k = i + 1; k < length && term <= INT_MAX; ++k) term *= srcBase;
        if (term > INT_MAX) return false;
    }
    return true;
}

namespace {

// The value, told nothing.
struct Unobserved final : ConversionObserver {};

}  // namespace

// Adds onto value_, which has to be zero beforehand. The plain and the observed constructor share
// this arithmetic and differ in the observer passed. For 1a in base 16 the sums reported are 16
// and then 16 + 10 = 26.
template <typename Observer>
void WordValue::sum(const std::string& numStr, int srcBase, Observer& observer) {
    // Every term fits 32 bits: the sum of the terms is exact in 64 bits.
    const int length = static_cast<int>(numStr.size());
    for (int i = 0; i < length; ++i) {
        const char digit = numStr[static_cast<std::size_t>(i)];
        const int d = digitValue(digit);
        const int power = length - i - 1;
        // The power is worked out for nonzero digits alone. termsFit32() lets zeros stand at any
        // distance, and for a zero 70 places up in base 2 the power would not fit long long.
        const long long term = d > 0 ? d * static_cast<long long>(pow(srcBase, power)) : 0;
        value_ += term;
        observer.added(digit, d < 0 ? 0 : d, srcBase, power, term, value_);
    }
}

// exact_ decides how number_ is built, so the class has to declare exact_ before number_: members
// are initialised in the order of declaration. On the short path number_ is an empty ExactNumber
// that is not read, as decimal() and digits() go by exact_ too.
WordValue::WordValue(const std::string& numStr, int srcBase)
    : exact_(!termsFit32(numStr, srcBase)),
      number_(exact_ ? ExactNumber(numStr, srcBase) : ExactNumber("", srcBase)) {
    Unobserved none;
    if (!exact_) sum(numStr, srcBase, none);
}

// The observer hears the value's steps while the object is being built: accumulated() from
// ExactNumber or added() from sum(), not both.
WordValue::WordValue(const std::string& numStr, int srcBase, ConversionObserver& observer)
    : exact_(!termsFit32(numStr, srcBase)),
      number_(exact_ ? ExactNumber(numStr, srcBase, observer) : ExactNumber("", srcBase)) {
    if (!exact_) sum(numStr, srcBase, observer);
}

std::string WordValue::decimal() const {
    return exact_ ? number_.digits(10) : std::to_string(value_);
}

// A zero value takes the NS_Trans branch, because exact_ is set when some term exceeds INT_MAX.
// The "0" that ExactNumber gives for zero therefore does not come up here.
std::string WordValue::digits(int objBase) const {
    return exact_ ? number_.digits(objBase) : NS_Trans(objBase, value_);
}

std::string WordValue::digits(int objBase, ConversionObserver& observer) const {
    if (exact_) return number_.digits(objBase, observer);
    // The 64-bit numbers are turned into decimal strings so that divided() receives the same form
    // from this path as from the exact one.
    return digitsInBase(objBase, value_,
                        [&observer, objBase](long long dividend, long long quotient, int remainder,
                                             const std::string& digits) {
                            observer.divided(std::to_string(dividend), objBase,
                                             std::to_string(quotient), remainder, digits);
                        });
}

Conversion convertNumber(const std::string& numStr, int srcBase, int objBase) {
    const WordValue value(numStr, srcBase);
    return {value.decimal(), value.digits(objBase)};
}

namespace {

// Reads a base until one from 2 to 62 arrives; `rejected` answers the others.
int readBase(void (*rejected)()) {
    int base = 0;
    // A failed read ends the test before `base` is compared. The bad entry is discarded before the
    // message, ahead of the next read.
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
// that makes a digit; in the code of the terms, or, when they do not fit 32
// bits, in the exact code.
class ConversionTrace : public ConversionObserver {
   public:
    ConversionTrace(teaching::Visit& visit, const std::string& number, int from, int to)
        : visit_(visit),
          code_(termsFit32(number, from) ? conversionCode() : exactConversionCode()),
          termLine_(code_.line("term")),
          digitLine_(code_.line("digit")),
          divisionLine_(code_.line("division")) {
        // The run is made in the body, once the listing it points to has been chosen.
        run_.emplace(
            visit, teaching::title(ConversionWord::kTitleConvert, number, from, to),
            std::initializer_list<teaching::Shot>{},
            [&number, from, to](teaching::JsonWriter& json) {
                json.key("from").value(from);
                json.key("to").value(to);
                json.key("number").value(number);
            },
            &code_);
    }
    void done() { run_->done(); }

    // ExactNumber asks this before each digit and each division; once it is false, the rest is
    // done in bulk and counted through skipped(). WordValue::sum() does not ask.
    bool showing() const override { return run_->wantsSteps(); }
    void added(char digit, int value, int srcBase, int power, long long term,
               long long sum) override {
        run_->step("note", [&](teaching::Event& e) {
            e.field("digit", std::string(1, digit)).field("value", value);
            e.field("power", power).field("term", term).field("sum", sum).code(termLine_);
            e.line(teaching::say(ConversionWord::kTerm, teaching::shownByte(digit), value, srcBase,
                                 power, term, sum));
        });
    }
    void accumulated(char digit, int value, const std::string& previous, int srcBase,
                     const std::string& now) override {
        // The note comes just before the first step of this kind, and once per run.
        if (!explained_) {
            visit_.note(teaching::say(ConversionWord::kBuiltExactly));
            explained_ = true;
        }
        run_->step("note", [&](teaching::Event& e) {
            e.field("digit", std::string(1, digit)).field("value", value);
            // The new value goes under "sum", the same key that added() uses for its running
            // total.
            e.field("previous", previous).field("sum", now).code(digitLine_);
            e.line(teaching::say(ConversionWord::kAccumulated, teaching::shownByte(digit), value,
                                 previous, srcBase, now));
        });
    }
    // The digits so far are a stack: each division's digit goes on top, in
    // front of the digits found before it (the number reads from the top
    // down). A line shows the stack fitted, its newest digits kept.
    void divided(const std::string& dividend, int base, const std::string& quotient, int remainder,
                 const std::string& /*digits*/) override {
        const char digit = digitChar(remainder);
        // Tested before the push, so the note precedes the first digit. The push in turn has to
        // precede the step, since remainderQuestion() and the picture both count on this digit
        // being on top. Converting 26 to base 16 pushes a (26 = 1 x 16 + 10) and then 1, and reads
        // 1a from the top.
        if (digits_.empty()) visit_.note(teaching::say(ConversionWord::kDigitsOnAStack));
        digits_.push_back(digit);
        run_->step("note", [&](teaching::Event& e) {
            e.ask([&] { return remainderQuestion(dividend, base, quotient, remainder); });
            e.field("dividend", dividend).field("base", base).field("quotient", quotient);
            e.field("remainder", remainder).field("digit", std::string(1, digit));
            e.code(divisionLine_);
            e.line(
                teaching::say(ConversionWord::kDivided, dividend, base, quotient, remainder, digit),
                digits(digits_.size()));
        });
    }
    void skipped(long long n) override { run_->skip(n); }

   private:
    // The first `size` digits found, from the bottom, as a stack.
    teaching::Shot digits(std::size_t size) const {
        // data() holds until the next push_back may move the text, so a picture is made anew for
        // each step.
        return teaching::Shot(
            "digits", digits_.data(), size, [](char c) { return std::string(1, c); },
            [](teaching::JsonWriter& json, char c) { json.character(c); });
    }

    // Which digit is the remainder of this division (whose digit is on top
    // of `digits_` already)? The dividend, the base and the digits found
    // before it. (Digits above 35 differ from those below only in case.)
    teaching::Question remainderQuestion(const std::string& dividend, int base,
                                         const std::string& quotient, int remainder) const {
        const std::string digit(1, digitChar(remainder));
        teaching::Question q;
        q.kind = "remainder";
        q.text = teaching::say(ConversionWord::kAskRemainder, dividend, base);
        q.form = teaching::AnswerForm::kDigit;
        q.limit = base;
        q.expected = digit;
        // Leaves out the digit being asked for, which would give the answer away. The caller has
        // pushed it already, so the size is at least 1 and the subtraction cannot wrap. In the
        // second division of 26 by 16 the stack holds a and 1, and the picture shows a alone.
        const std::size_t before = digits_.size() - 1;
        if (before == 0) {
            q.picture = {teaching::say(ConversionWord::kDigitsSoFar, dividend, base,
                                       teaching::say(ConversionWord::kNoDigitsYet))};
        } else {
            q.picture = {teaching::labelled(
                visit_, teaching::say(ConversionWord::kDigitsSoFar, dividend, base, ""),
                digits(before))};
        }
        q.explanation = "remainder-is-the-digit";
        // A long dividend and its quotient are shown whole in the step's
        // line; the reason names them abridged.
        q.reason = {teaching::say(ConversionWord::kWhyRemainder, teaching::abridgedNumber(dividend),
                                  teaching::abridgedNumber(quotient), base, remainder, digit)};
        q.codeLine = divisionLine_;
        return q;
    }

    // Both references are borrowed, so the visit has to outlive this object.
    teaching::Visit& visit_;
    const teaching::Listing& code_;
    int termLine_;
    int digitLine_;
    int divisionLine_;
    std::optional<teaching::Run> run_;
    bool explained_ = false;
    std::string digits_;  // the digits found so far, the first found at the bottom
};

}  // namespace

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
    // Completes the stem of the rejection line: base 16 gives "0-9 and a-" followed by f.
    const char sBase = convertToChar(srcBase - 1);
    in.discard();
    std::string numStr;
    int flag = 0;
    do {
        in.readWord(numStr);
        flag = 0;
        // The first bad character settles the matter: one message is printed and the whole word is
        // asked for again, so 1g2h in base 16 is answered for g alone. A word without characters
        // passes and has the value 0.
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
    teaching::Visit visit(8);
    visit.afterEntry();
    // Stays empty when the visit is off, and the conversion then runs through the overloads
    // without an observer.
    std::optional<ConversionTrace> steps;
    if (visit.on()) steps.emplace(visit, numStr, srcBase, objBase);
    // Building the value is what plays its steps, so they appear before the decimal line is
    // printed. The divisions likewise run inside digits(), between the two result lines.
    const WordValue value = steps ? WordValue(numStr, srcBase, *steps) : WordValue(numStr, srcBase);
    out << "\n\tThe decimal number of " << numStr << "(" << srcBase << ") is " << value.decimal()
        << "(10)." << endl;
    const std::string digits = steps ? value.digits(objBase, *steps) : value.digits(objBase);
    // The run is closed after its last division and before the final line.
    if (steps) steps->done();
    out << "\n\tThe number " << numStr << "(" << srcBase << ") in base " << objBase
        << " is: " << digits << "(" << objBase << ")" << endl;
}
