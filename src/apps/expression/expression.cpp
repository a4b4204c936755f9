#include "apps/expression/expression.h"

#include <cstdio>
#include <optional>
#include <string>

#include "apps/expression/code.h"
#include "apps/expression/expression_whole.h"
#include "apps/expression/expression_words.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"

using console::endl;

SqStack<char> opter(10);
SqStack<double> opval(10);

namespace {

// Rows: the operator on top of opter; columns: the character read. Both in
// the order of Index (+ - * / ( ) #), seven to a row.
const char compare[] = ">><<<>>>><<<>>>>>><>>>>>><>><<<<<=x>>>>x>><<<<<x=";
static_assert(sizeof compare == 7 * 7 + 1, "a 7 by 7 table");

char nextChar() {
    return static_cast<char>(console::in().getChar());
}

bool isDecimalDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

int Index(char ch) {
    switch (ch) {
        case '+':
            return 1;
        case '-':
            return 2;
        case '*':
            return 3;
        case '/':
            return 4;
        case '(':
            return 5;
        case ')':
            return 6;
        case '#':
            return 7;
        default:
            return 0;
    }
}

char Compare(char ch1, char ch2) {
    const int row = Index(ch1);
    const int col = Index(ch2);
    if (row == 0 || col == 0) return 'x';
    return compare[(row - 1) * 7 + (col - 1)];
}

double Calculate(char ch, double left, double right) {
    switch (ch) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        case '/':
            return left / right;
        default:
            return 0;
    }
}

namespace {

// The evaluation, told nothing: the compiler keeps only the evaluation.
struct Unobserved final : ExpressionObserver {};

// Where an evaluation reads its characters: the input, as the user types.
struct TypedCharacters {
    // The expression's first line: `first` and the rest of its line.
    std::string line(char first) {
        std::string text = first + console::in().pending();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    char next() { return nextChar(); }
    // An invalid character: the notice, and the rest of the line dropped.
    void invalid() {
        console::out() << "Invalid. Please input again:";
        console::in().discard();
    }
};

// `operators` and `operands` evaluating the characters `source` gives,
// telling `observer` of every step.
template <typename Observer, typename Source>
double evaluate(Observer& observer, Source& source, SqStack<char>& operators,
                SqStack<double>& operands) {
    using Action = ExpressionStep::Action;
    auto report = [&observer](const ExpressionStep& step) { observer.done(step); };
    // The stacks change only through these, so that an observer hears of
    // every change.
    auto pushOperator = [&](char c) {
        operators.push(c);
        observer.operatorPushed(c);
    };
    auto popOperator = [&]() {
        const char c = operators.pop();
        observer.operatorPopped(c);
        return c;
    };
    auto pushOperand = [&](double v) {
        operands.push(v);
        observer.operandPushed(v);
    };
    // An operand off opval; 0, and `missing` set, when the stack has none
    // left.
    auto takeOperand = [&](bool& missing) {
        double value = 0;
        missing = !operands.getTop(value);
        if (!missing) {
            operands.pop();
            observer.operandPopped(value);
        }
        return value;
    };
    int count = 0;
    char ch = source.next();
    observer.reading(source.line(ch));
    if (!operators.empty()) {
        operators.clear();
        observer.operatorsCleared();
    }
    pushOperator('#');
    for (;;) {
        observer.starting();
        if (operators.empty()) {
            // The result is the top of opval: this line's value, or, for a line
            // without one, what an earlier line left there. Only when opval is
            // empty does the line give 0, which is pushed so that it can be
            // taken off like any result.
            observer.doing(Action::kValue);
            double value = 0;
            if (!operands.getTop(value)) pushOperand(value);
            report({Action::kValue, ch, 0, 0, 0, value});
            return value;
        }
        if (isDecimalDigit(ch)) {
            const double digit = ch - '0';
            observer.doing(count == 1 ? Action::kMoreDigits : Action::kOperand);
            if (count == 1) {
                bool none = false;
                const double top = takeOperand(none);
                pushOperand(top * 10 + digit);
                report({Action::kMoreDigits, ch, 0, top, digit, top * 10 + digit});
            } else {
                pushOperand(digit);
                count = 1;
                report({Action::kOperand, ch, 0, 0, 0, digit});
            }
            ch = source.next();
            continue;
        }
        if (ch == '\n') {
            ch = '#';
            report({Action::kLineEnd, '\n'});
            continue;
        }
        char top = '#';
        operators.getTop(top);
        switch (Compare(top, ch)) {
            case '<':
                observer.doing(Action::kPushOperator);
                pushOperator(ch);
                report({Action::kPushOperator, ch, ch});
                ch = source.next();
                break;
            case '=':
                observer.doing(Action::kPairRemoved);
                popOperator();
                if (ch == ')') {
                    report({Action::kPairRemoved, ch});
                    ch = source.next();
                } else {
                    if (!operators.empty()) {
                        operators.clear();
                        observer.operatorsCleared();
                    }
                    report({Action::kEnd, ch});
                }
                break;
            case '>': {
                observer.doing(Action::kReduce);
                const char op = popOperator();
                bool noRight = false;
                bool noLeft = false;
                const double right = takeOperand(noRight);
                const double left = takeOperand(noLeft);
                const double result = Calculate(op, left, right);
                pushOperand(result);
                ExpressionStep step{Action::kReduce, ch, op, left, right, result};
                step.missing = (noLeft ? ExpressionStep::kLeftMissing : 0) |
                               (noRight ? ExpressionStep::kRightMissing : 0);
                report(step);
                break;
            }
            default:
                report({Action::kNotice, ch});
                source.invalid();
                ch = source.next();
                break;
        }
        count = 0;
    }
}

template <typename Observer>
double evaluateTyped(Observer& observer) {
    console::in().discard();
    TypedCharacters typed;
    return evaluate(observer, typed, opter, opval);
}

}  // namespace

double GetValue() {
    Unobserved none;
    return evaluateTyped(none);
}

double GetValue(ExpressionObserver& observer) {
    return evaluateTyped(observer);
}

namespace {

// The characters of one line, then its end; a character the table refuses
// ends the reading there (what follows it would be typed later).
struct LineCharacters {
    struct Refused {};
    explicit LineCharacters(const std::string& text) : text_(text) {}
    std::string line(char) { return text_; }
    char next() { return at_ < text_.size() ? text_[at_++] : (at_++ == text_.size() ? '\n' : '#'); }
    void invalid() { throw Refused{}; }

    const std::string& text_;
    std::size_t at_ = 0;
};

// The widest that each stack of an evaluation is written in a row of its
// table (at most `most` columns), as a rehearsal of the line on copies of
// the stacks finds them.
class Rehearsal final : public ExpressionObserver {
   public:
    Rehearsal(int most, SqStack<char>& operators, SqStack<double>& operands)
        : most_(most), operators_(operators), operands_(operands) {}
    void starting() override {
        opter = std::max(opter, width(operatorsShot(operators_)));
        opval = std::max(opval, width(operandsShot(operands_)));
    }
    static teaching::Shot operatorsShot(const SqStack<char>& stack) {
        return teaching::Shot(
            "opter", stack.begin(), static_cast<std::size_t>(stack.size()), teaching::shownByte,
            [](teaching::JsonWriter& json, char c) { json.value(std::string(1, c)); });
    }
    static teaching::Shot operandsShot(const SqStack<double>& stack) {
        return teaching::numbers("opval", stack);
    }

    int opter = 0;
    int opval = 0;

   private:
    int width(const teaching::Shot& shot) const {
        return teaching::displayWidth(shot.fitted(most_));
    }
    int most_;
    SqStack<char>& operators_;
    SqStack<double>& operands_;
};

// The table of an evaluation: one row per step with the operator and operand
// stacks as the step finds them, the character read and the action. Each
// expression is a run; the stacks' pushes and pops are its events, and the
// row closes each step.
class ExpressionTrace : public ExpressionObserver {
   public:
    explicit ExpressionTrace(teaching::Visit& visit) : visit_(visit) {}

    // The line of the code each action is on (a reduction's pops on one, its
    // result's push and its row on the next).
    static int lineOf(ExpressionStep::Action action) {
        using Action = ExpressionStep::Action;
        const teaching::Listing& code = expressionCode();
        switch (action) {
            case Action::kOperand:
                return code.line("operand");
            case Action::kMoreDigits:
                return code.line("digit");
            case Action::kLineEnd:
                return code.line("line-end");
            case Action::kPushOperator:
                return code.line("push");
            case Action::kPairRemoved:
            case Action::kEnd:
                return code.line("pair");
            case Action::kReduce:
                return code.line("result");
            case Action::kNotice:
                return code.line("notice");
            case Action::kValue:
                return code.line("value");
        }
        return 0;
    }

    // A new expression follows the prompt: its steps count from 1.
    void begin() {
        steps_ = 0;
        heading_ = true;
        visit_.afterEntry();
    }
    void reading(const std::string& line) override {
        // The 0 that leaves the item is evaluated, but it is no run.
        if (line == "0") return;
        sizeColumns(line);
        run_.emplace(visit_, teaching::title(ExpressionWord::kTitleExpression, teaching::abridgedLine(line)),
                     std::initializer_list<teaching::Shot>{operators(), operands()},
                     [&line](teaching::JsonWriter& json) { json.key("line").value(line); },
                     &expressionCode());
        // The stacks made ready: the first line of the code.
        changesLine_ = expressionCode().line("start");
        // What the run shows as a whole, for the questions about it.
        whole_.reset();
        if (run_->wantsRunQuestions()) whole_.emplace().start(line, opter, opval);
    }
    // The expression has its value: the run is over.
    void end() {
        if (run_ && whole_) whole_->ask(*run_, visit_);
        if (run_) run_->done();
        run_.reset();
        whole_.reset();
    }

    void starting() override {
        topBefore_ = '#';
        opter.getTop(topBefore_);
        if (!run_) return;
        // What came before (the stacks made ready) is the state this step
        // finds.
        run_->beginStep();
        if (!run_->wantsSteps()) return;
        // Wide stacks are cut so that the row keeps to its columns.
        opterText_ = operators().fitted(opterColumn_ - 2);
        opvalText_ = operands().fitted(opvalColumn_ - 2);
    }
    void doing(ExpressionStep::Action action) override {
        action_ = action;
        changesLine_ = action == ExpressionStep::Action::kReduce ? expressionCode().line("reduce")
                                                                 : lineOf(action);
    }
    void operatorPushed(char c) override {
        change("push", "opter", std::string(1, c));
        if (whole_) whole_->operatorPushed(c);
    }
    void operatorPopped(char c) override {
        change("pop", "opter", std::string(1, c));
        if (whole_) whole_->operatorPopped();
    }
    void operandPushed(double v) override {
        // A reduction's result goes onto opval on the line after its pops.
        if (action_ == ExpressionStep::Action::kReduce) changesLine_ = lineOf(action_);
        change("push", "opval", v);
        if (whole_) whole_->operandPushed(v);
    }
    void operandPopped(double v) override {
        change("pop", "opval", v);
        if (whole_) whole_->operandPopped();
    }
    void operatorsCleared() override {
        if (run_)
            run_->event("clear",
                        [this](teaching::Event& e) { e.stack("opter").code(changesLine_); });
        if (whole_) whole_->operatorsCleared();
    }
    void done(const ExpressionStep& step) override {
        if (!run_) return;
        if (whole_) wholeStep(step);
        if (heading_) {
            visit_.note(row(teaching::say(ExpressionWord::kTableStep),
                            teaching::say(ExpressionWord::kTableOpter),
                            teaching::say(ExpressionWord::kTableOpval),
                            teaching::say(ExpressionWord::kTableRead),
                            teaching::say(ExpressionWord::kTableAction)));
            heading_ = false;
        }
        ++steps_;
        run_->step("note", [&](teaching::Event& e) {
            const std::string what = action(step, console::menuLanguage());
            if (const char relation = consulted(step.action); relation != 0)
                e.ask([&] { return question(step, relation); });
            e.field("read", std::string(1, step.read))
                .field("action", action(step, console::Language::kEnglish))
                .field("words", what);
            if (step.missing != 0) e.field("missing", missingName(step.missing));
            e.code(lineOf(step.action));
            e.row(row(std::to_string(steps_), opterText_, opvalText_,
                      teaching::shownByte(step.read), what));
        });
        // The notice that follows stays on its line; the user answers it.
        if (step.action == ExpressionStep::Action::kNotice) visit_.afterEntry();
    }

   private:
    // A stack's column is as wide as its widest in the run needs, from 12
    // columns to 22 (the widest a stack is written is 20, and two blanks).
    static constexpr int kNarrowestColumn = 12;
    static constexpr int kWidestStack = 20;

    // The columns of the stacks for the line about to be evaluated, from a
    // rehearsal of it on copies of the stacks; the part of an expression
    // typed after a notice keeps them.
    void sizeColumns(const std::string& line) {
        SqStack<char> operators(10);
        SqStack<double> operands(10);
        for (const double v : opval) operands.push(v);
        Rehearsal rehearsal(kWidestStack, operators, operands);
        LineCharacters characters(line);
        try {
            evaluate(rehearsal, characters, operators, operands);
        } catch (const LineCharacters::Refused&) {
        }
        opterColumn_ = std::max(kNarrowestColumn, rehearsal.opter + 2);
        opvalColumn_ = std::max(kNarrowestColumn, rehearsal.opval + 2);
    }

    // A step as the run as a whole is told of it.
    void wholeStep(const ExpressionStep& step) {
        using Action = ExpressionStep::Action;
        switch (step.action) {
            case Action::kOperand:
            case Action::kMoreDigits:
                whole_->digitRead(step.value, step.action == Action::kMoreDigits);
                break;
            case Action::kPushOperator:
            case Action::kPairRemoved:
                whole_->operatorRead();
                break;
            case Action::kNotice:
                whole_->notice();
                break;
            case Action::kReduce:
                whole_->reduced(step.op, step.missing != 0);
                break;
            case Action::kLineEnd:
            case Action::kEnd:
            case Action::kValue:
                break;
        }
    }

    // Which operands a reduction lacked, as the events name them.
    static const char* missingName(int missing) {
        if (missing == (ExpressionStep::kLeftMissing | ExpressionStep::kRightMissing))
            return "both";
        return missing == ExpressionStep::kLeftMissing ? "left" : "right";
    }

    // What the table said at a step that consulted it: '<' push, '>' reduce,
    // '=' a pair; 0 for the steps that did not (operands, the line end, the
    // notice, the value).
    static char consulted(ExpressionStep::Action action) {
        using Action = ExpressionStep::Action;
        switch (action) {
            case Action::kPushOperator:
                return '<';
            case Action::kReduce:
                return '>';
            case Action::kPairRemoved:
            case Action::kEnd:
                return '=';
            default:
                return 0;
        }
    }
    // Push, reduce or pair? The row as the step finds it, and the rule of
    // the precedence table for the top of opter and the character read.
    teaching::Question question(const ExpressionStep& step, char relation) const {
        const char read = step.read;
        const std::string top = teaching::shownByte(topBefore_);
        const std::string got = teaching::shownByte(read);
        teaching::Question q;
        q.kind = "relation";
        q.text = teaching::say(ExpressionWord::kAskRelation, top, got);
        q.form = teaching::AnswerForm::kRelation;
        q.expected = std::string(1, relation);
        q.picture = {row(std::to_string(steps_), opterText_, opvalText_, got, "?")};
        q.picturedByItsLine = true;
        const auto because = [&q](const char* id, std::string words) {
            q.explanation = id;
            q.reason = {std::move(words)};
        };
        // The table decides: what it gives for the top and the character
        // read says which case runs.
        const teaching::Listing& code = expressionCode();
        q.codeLine = code.line("table");
        q.decides = teaching::Question::Decides::kGives;
        q.gives = std::string(1, relation);
        q.nextLine = code.line(relation == '<' ? "push" : relation == '=' ? "pair" : "reduce");
        if (relation == '=') {
            if (topBefore_ == '(')
                because("pair-of-parentheses", teaching::say(ExpressionWord::kWhyPairParen));
            else
                because("end-meets-start", teaching::say(ExpressionWord::kWhyEnd));
        } else if (relation == '<') {
            if (read == '(')
                because("open-parenthesis-is-pushed", teaching::say(ExpressionWord::kWhyOpen, top));
            else if (topBefore_ == '(')
                because("pushed-after-open-parenthesis",
                        teaching::say(ExpressionWord::kWhyAfterOpen, got));
            else if (topBefore_ == '#')
                because("pushed-on-the-bottom", teaching::say(ExpressionWord::kWhyAfterStart, got));
            else
                because("binds-tighter-is-pushed",
                        teaching::say(ExpressionWord::kWhyHigher, top, got));
        } else if (step.missing != 0) {
            // opval lacks an operand of the reduction: 0 stands for it. (The
            // right one is taken first, so only the left, or both, can lack.)
            because("missing-operand-is-zero",
                    teaching::say(step.missing == ExpressionStep::kLeftMissing
                                      ? ExpressionWord::kWhyMissingLeft
                                      : ExpressionWord::kWhyMissingBoth,
                                  top));
        } else if (read == ')') {
            because("close-parenthesis-reduces", teaching::say(ExpressionWord::kWhyClose, top));
        } else if (read == '#') {
            because("end-reduces", teaching::say(ExpressionWord::kWhyEndReduce, top));
        } else {
            because("earlier-operator-reduces",
                    teaching::say(ExpressionWord::kWhyNotHigher, top, got));
        }
        return q;
    }

    static teaching::Shot operators() {
        return teaching::Shot(
            "opter", opter.begin(), static_cast<std::size_t>(opter.size()), teaching::shownByte,
            [](teaching::JsonWriter& json, char c) { json.value(std::string(1, c)); });
    }
    static teaching::Shot operands() { return teaching::numbers("opval", opval); }

    template <typename V>
    void change(const char* kind, const char* stack, const V& value) {
        if (run_)
            run_->event(kind, [&](teaching::Event& e) {
                e.stack(stack).field("value", value).code(changesLine_);
            });
    }

    static std::string number(double v) { return teaching::numberText(v); }

    // `text` and blanks up to `width` columns, at least two.
    static std::string cell(const std::string& text, int width) {
        const int used = teaching::displayWidth(text);
        return text +
               std::string(static_cast<std::size_t>(used + 2 > width ? 2 : width - used), ' ');
    }

    std::string row(const std::string& step, const std::string& opterText,
                    const std::string& opvalText, const std::string& read,
                    const std::string& what) const {
        const std::string number =
            step.size() < 4 ? std::string(4 - step.size(), ' ') + step : step;
        return cell(number, 6) + cell(opterText, opterColumn_) + cell(opvalText, opvalColumn_) +
               cell(read, 6) + what;
    }

    // The action's words: in English for the event's `action`, or in the
    // menu's language for the row and the event's `words`.
    static std::string action(const ExpressionStep& step, console::Language language) {
        using Action = ExpressionStep::Action;
        const std::string read = teaching::shownByte(step.read);
        switch (step.action) {
            case Action::kOperand:
                return teaching::sayIn(language, ExpressionWord::kPushOperand, number(step.value));
            case Action::kMoreDigits:
                return teaching::sayIn(language, ExpressionWord::kOperandBecomes, number(step.left),
                                       number(step.value));
            case Action::kLineEnd:
                return teaching::sayIn(language, ExpressionWord::kLineEndAsHash);
            case Action::kPushOperator:
                return teaching::sayIn(language, ExpressionWord::kPushOperator, read);
            case Action::kPairRemoved:
                return teaching::sayIn(language, ExpressionWord::kPairRemoved);
            case Action::kEnd:
                return teaching::sayIn(language, ExpressionWord::kEndPairRemoved);
            case Action::kReduce: {
                // An operand opval lacked: the row says 0 stands for it.
                const auto operand = [&](double value, int missing) {
                    return (step.missing & missing) != 0
                               ? teaching::sayIn(language, ExpressionWord::kMissingOperand)
                               : number(value);
                };
                return teaching::sayIn(
                    language, ExpressionWord::kReduce,
                    operand(step.left, ExpressionStep::kLeftMissing), teaching::shownByte(step.op),
                    operand(step.right, ExpressionStep::kRightMissing), number(step.value));
            }
            case Action::kNotice:
                return teaching::sayIn(language, ExpressionWord::kNoticeAgain);
            case Action::kValue:
                return teaching::sayIn(language, ExpressionWord::kValue, number(step.value));
        }
        return "";
    }

    teaching::Visit& visit_;
    std::optional<teaching::Run> run_;
    // While the run may be asked about as a whole.
    std::optional<ExpressionWholeRun> whole_;
    int steps_ = 0;
    bool heading_ = false;
    int opterColumn_ = kNarrowestColumn;
    int opvalColumn_ = kNarrowestColumn;
    std::string opterText_;
    std::string opvalText_;
    char topBefore_ = '#';  // the top of opter as the step finds it
    // What the step under way does, and the line its changes of the stacks
    // are on.
    ExpressionStep::Action action_ = ExpressionStep::Action::kValue;
    int changesLine_ = 0;
};

}  // namespace

void Expression() {
    console::Output& out = console::out();
    out << "\n\t=======================Expression Values=======================" << endl;
    setCayonon5f();
    out << "\n\tEnter an expression with +-*/ and (), then caculate its value." << endl;
    setWhiteon5f();
    setGreenon5f();
    out << "\n\tPress 0 to return to the menu. \n";
    setWhiteon5f();
    teaching::Visit visit(12);
    ExpressionTrace table(visit);
    double value = 0;
    do {
        out << "\n\tPlease input an Expression: ";
        table.begin();
        value = visit.on() ? GetValue(table) : GetValue();
        table.end();
        setGreenon5f();
        out << "\n\tThe value of the Expression is: " << value << endl;
        setWhiteon5f();
        opval.pop();
    } while (value != 0);
}
