/*
 * Follows one evaluation from the outside and turns it into questions for a student. The handlers
 * replay pushes and pops on private copies of `opter` and `opval`, noting how full each copy gets,
 * and build the postfix form from the operands and reductions reported. `start` must come first,
 * since it wipes the previous run and copies what the stacks already hold. `ask` only reads what
 * was gathered, so it belongs after the evaluation.
 */
#include "apps/expression/expression_whole.h"

#include "apps/expression/expression_whole_words.h"
#include "teaching/exercise.h"
#include "teaching/picture.h"
#include "teaching/shown.h"

namespace {

// The longest postfix form asked for: a line a student would type.
constexpr std::size_t kLongestPostfix = 60;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void ExpressionWholeRun::start(const std::string& line, const SqStack<char>& operators,
                               const SqStack<double>& operands) {
    *this = ExpressionWholeRun();
    line_ = line;
    // Copied in the same order as later pushes append, so the back of each copy is the top of its
    // stack.
    operators_.assign(operators.begin(), operators.end());
    operands_.assign(operands.begin(), operands.end());
    mostOperands_ = operands_.size();
    fullestOperands_ = shown(operands_);
    // The digit asked about: in an exercise one of the line's, chosen by its
    // seed; else the first read once opter is at its fullest.
    if (teaching::currentExercise() == nullptr) return;
    // Set even when the line has no digit, so that `digitRead` never replaces the exercise's
    // choice with its own.
    chosen_ = true;
    std::vector<std::size_t> digits;
    // Positions count from 1, to match `read_` after its increment: 3+(42-5) gives 1, 4, 5 and 7.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (isDigit(line[i])) digits.push_back(i + 1);
    if (!digits.empty()) askedAt_ = digits[teaching::placeAskedAbout(digits.size(), line)];
}

void ExpressionWholeRun::operatorPushed(char c) {
    operators_ += c;
    // The '#' at the bottom is a marker and not an operator of the line, so it is left out: "#+*"
    // holds 2. The append above guarantees that `front()` exists.
    const std::size_t held = operators_.size() - (operators_.front() == '#' ? 1 : 0);
    // A tie does not count, so the text and the operator kept belong to the first time the maximum
    // was reached.
    if (held > mostOperators_) {
        mostOperators_ = held;
        fullestOperators_ = "[" + symbols(operators_) + "]";
        fullestPush_ = c;
        awaitingDigit_ = true;
    }
}

void ExpressionWholeRun::operatorPopped() {
    if (!operators_.empty()) operators_.pop_back();
}

void ExpressionWholeRun::operatorsCleared() {
    operators_.clear();
}

void ExpressionWholeRun::operandPushed(double v) {
    operands_.push_back(v);
    if (operands_.size() > mostOperands_) {
        mostOperands_ = operands_.size();
        fullestOperands_ = shown(operands_);
        fullestOperand_ = teaching::numberText(v);
    }
}

void ExpressionWholeRun::operandPopped() {
    if (!operands_.empty()) operands_.pop_back();
}

void ExpressionWholeRun::digitRead(double value, bool more) {
    // Each character read is the line's next.
    ++read_;
    // In 1+2*3 the '+' makes a new maximum and the 2 is picked, at position 3; then '*' makes
    // another and the 3 replaces it, at position 5, with "# + *" waiting.
    if (!chosen_ && awaitingDigit_) {
        // The first digit since opter was last at a new fullest.
        awaitingDigit_ = false;
        askedAt_ = read_;
        askedRead_ = false;
    }
    if (read_ == askedAt_ && !askedRead_) {
        askedRead_ = true;
        operatorsAt_ = symbols(operators_);
    }
    // A form longer than is asked for is not kept whole.
    if (!more && postfix_.size() <= kLongestPostfix) postfix_.push_back(teaching::numberText(value));
    // A further digit replaces the operand's text with its grown value: for 12, "1" becomes "12".
    if (more && !postfix_.empty()) postfix_.back() = teaching::numberText(value);
}

void ExpressionWholeRun::operatorRead() {
    // Operators must be counted too, or `read_` would no longer match positions in `line_`. A
    // reduction consumes no character and so does not count.
    ++read_;
}

void ExpressionWholeRun::notice() {
    // The rest of the line is dropped and another typed: its characters
    // and its postfix form are no longer the line's.
    ++read_;
    whole_ = false;
    // `read_` is at least 1 by now, so 0 can never match; `chosen_` then keeps later digits from
    // being picked.
    askedAt_ = 0;
    chosen_ = true;
}

void ExpressionWholeRun::reduced(char op, bool missing) {
    // The 0 that stood for a missing operand was never read as a digit, so the postfix form would
    // lack it.
    if (missing) whole_ = false;
    // Reductions arrive in the order postfix writes its operators: 1+2*3 gives 1 2 3 * +.
    if (postfix_.size() <= kLongestPostfix) postfix_.push_back(teaching::shownByte(op));
}

std::string ExpressionWholeRun::symbols(const std::string& operators) {
    std::string text;
    for (const char c : operators) {
        if (!text.empty()) text += ' ';
        text += teaching::shownByte(c);
    }
    return text;
}

std::string ExpressionWholeRun::shown(const std::vector<double>& operands) {
    std::string text = "[";
    for (std::size_t i = 0; i < operands.size(); ++i)
        text += (i > 0 ? " " : "") + teaching::numberText(operands[i]);
    return text + "]";
}

void ExpressionWholeRun::ask(teaching::Run& run, const teaching::Visit& visit) const {
    using teaching::AnswerForm;
    run.askAboutRun([&] {
        teaching::Question q;
        q.kind = "most-operators";
        q.text = teaching::say(ExpressionWholeWord::kAskMostOperators);
        q.form = AnswerForm::kNumber;
        q.expected = std::to_string(mostOperators_);
        q.explanation = "most-operators-waiting";
        q.reason = {mostOperators_ == 0
                        ? teaching::say(ExpressionWholeWord::kWhyNoOperator)
                        : teaching::say(ExpressionWholeWord::kWhyMostOperators,
                                        teaching::shownByte(fullestPush_), fullestOperators_,
                                        mostOperators_)};
        return q;
    });
    // `whole_` also guards the index `askedAt_ - 1`: after a notice `askedRead_` may still be true
    // while `askedAt_` is 0, and the subtraction would wrap around.
    if (askedRead_ && whole_) {
        run.askAboutRun([&] {
            teaching::Question q;
            q.kind = "operators-at-read";
            const std::string read = teaching::shownByte(line_[askedAt_ - 1]);
            q.text = teaching::say(ExpressionWholeWord::kAskOperatorsAt, askedAt_, read);
            q.form = AnswerForm::kSymbols;
            q.expected = operatorsAt_;
            q.picture = teaching::markedLine(
                visit, teaching::say(ExpressionWholeWord::kExpression), line_.size(),
                [this](std::size_t i) { return teaching::shownByte(line_[i]); }, askedAt_ - 1,
                teaching::say(ExpressionWholeWord::kCharacterAt, askedAt_));
            q.explanation = "operators-waiting-at-read";
            q.reason = {teaching::say(ExpressionWholeWord::kWhyOperatorsAt, read, operatorsAt_)};
            return q;
        });
    }
    run.askAboutRun([&] {
        teaching::Question q;
        q.kind = "opval-capacity";
        q.text = teaching::say(ExpressionWholeWord::kAskLeastCapacity);
        q.form = AnswerForm::kNumber;
        q.expected = std::to_string(mostOperands_);
        q.explanation = "opval-fullest";
        // Values an earlier line left may fill it most, before any push.
        q.reason = {fullestOperand_.empty()
                        ? teaching::say(ExpressionWholeWord::kWhyCapacityAtStart, fullestOperands_,
                                        mostOperands_)
                        : teaching::say(ExpressionWholeWord::kWhyLeastCapacity, fullestOperand_,
                                        fullestOperands_, mostOperands_)};
        return q;
    });
    // The list can grow to one token past the limit, 61, and that extra token is what marks a form
    // as too long to ask for.
    if (whole_ && !postfix_.empty() && postfix_.size() <= kLongestPostfix) {
        run.askAboutRun([&] {
            std::string form;
            for (const std::string& token : postfix_) form += (form.empty() ? "" : " ") + token;
            teaching::Question q;
            q.kind = "postfix";
            q.text = teaching::say(ExpressionWholeWord::kAskPostfix);
            q.form = AnswerForm::kSymbols;
            q.expected = form;
            q.explanation = "postfix-as-reduced";
            q.reason = {teaching::say(ExpressionWholeWord::kWhyPostfix, form)};
            return q;
        });
    }
}
