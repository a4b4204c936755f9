#include "apps/expression/expression.h"

#include <cstdio>
#include <optional>
#include <string>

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

template <typename Observer>
double evaluate(Observer& observer) {
    using Action = ExpressionStep::Action;
    auto report = [&observer](const ExpressionStep& step) { observer.done(step); };
    // The stacks change only through these, so that an observer hears of
    // every change.
    auto pushOperator = [&observer](char c) {
        opter.push(c);
        observer.operatorPushed(c);
    };
    auto popOperator = [&observer]() {
        const char c = opter.pop();
        observer.operatorPopped(c);
        return c;
    };
    auto pushOperand = [&observer](double v) {
        opval.push(v);
        observer.operandPushed(v);
    };
    // An operand off opval, or 0 when the stack has none left.
    auto takeOperand = [&observer]() {
        double value = 0;
        if (opval.getTop(value)) {
            opval.pop();
            observer.operandPopped(value);
        }
        return value;
    };
    int count = 0;
    console::in().discard();
    char ch = nextChar();
    {
        std::string line = ch + console::in().pending();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        observer.reading(line);
    }
    if (!opter.empty()) {
        opter.clear();
        observer.operatorsCleared();
    }
    pushOperator('#');
    for (;;) {
        observer.starting();
        if (opter.empty()) {
            // The result is the top of opval: this line's value, or, for a line
            // without one, what an earlier line left there. Only when opval is
            // empty does the line give 0, which is pushed so that it can be
            // taken off like any result.
            double value = 0;
            if (!opval.getTop(value)) pushOperand(value);
            report({Action::kValue, ch, 0, 0, 0, value});
            return value;
        }
        if (isDecimalDigit(ch)) {
            const double digit = ch - '0';
            if (count == 1) {
                const double top = takeOperand();
                pushOperand(top * 10 + digit);
                report({Action::kMoreDigits, ch, 0, top, digit, top * 10 + digit});
            } else {
                pushOperand(digit);
                count = 1;
                report({Action::kOperand, ch, 0, 0, 0, digit});
            }
            ch = nextChar();
            continue;
        }
        if (ch == '\n') {
            ch = '#';
            report({Action::kLineEnd, '\n'});
            continue;
        }
        char top = '#';
        opter.getTop(top);
        switch (Compare(top, ch)) {
            case '<':
                pushOperator(ch);
                report({Action::kPushOperator, ch, ch});
                ch = nextChar();
                break;
            case '=':
                popOperator();
                if (ch == ')') {
                    report({Action::kPairRemoved, ch});
                    ch = nextChar();
                } else {
                    if (!opter.empty()) {
                        opter.clear();
                        observer.operatorsCleared();
                    }
                    report({Action::kEnd, ch});
                }
                break;
            case '>': {
                const char op = popOperator();
                const double right = takeOperand();
                const double left = takeOperand();
                const double result = Calculate(op, left, right);
                pushOperand(result);
                report({Action::kReduce, ch, op, left, right, result});
                break;
            }
            default:
                report({Action::kNotice, ch});
                console::out() << "Invalid. Please input again:";
                console::in().discard();
                ch = nextChar();
                break;
        }
        count = 0;
    }
}

}  // namespace

double GetValue() {
    Unobserved none;
    return evaluate(none);
}

double GetValue(ExpressionObserver& observer) {
    return evaluate(observer);
}

namespace {

// The table of an evaluation: one row per step with the operator and operand
// stacks as the step finds them, the character read and the action. Each
// expression is a run; the stacks' pushes and pops are its events, and the
// row closes each step.
class ExpressionTrace : public ExpressionObserver {
   public:
    explicit ExpressionTrace(teaching::Visit& visit) : visit_(visit) {}

    // A new expression follows the prompt: its steps count from 1.
    void begin() {
        steps_ = 0;
        heading_ = true;
        visit_.afterEntry();
    }
    void reading(const std::string& line) override {
        // The 0 that leaves the item is evaluated, but it is no run.
        if (line == "0") return;
        run_.emplace(visit_, teaching::title(ExpressionWord::kTitleExpression, line),
                     std::initializer_list<teaching::Shot>{operators(), operands()},
                     [&line](teaching::JsonWriter& json) { json.key("line").value(line); });
    }
    // The expression has its value: the run is over.
    void end() {
        if (run_) run_->done();
        run_.reset();
    }

    void starting() override {
        topBefore_ = '#';
        opter.getTop(topBefore_);
        if (!run_) return;
        // What came before (the stacks made ready) is the state this step
        // finds.
        run_->beginStep();
        if (!run_->wantsSteps()) return;
        // Wide stacks are cut so that the row keeps to its line.
        opterText_ = operators().fitted(kStackColumns);
        opvalText_ = operands().fitted(kStackColumns);
    }
    void operatorPushed(char c) override { change("push", "opter", std::string(1, c)); }
    void operatorPopped(char c) override { change("pop", "opter", std::string(1, c)); }
    void operandPushed(double v) override { change("push", "opval", v); }
    void operandPopped(double v) override { change("pop", "opval", v); }
    void operatorsCleared() override {
        if (run_) run_->event("clear", [](teaching::Event& e) { e.stack("opter"); });
    }
    void done(const ExpressionStep& step) override {
        if (!run_) return;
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
                e.ask([&] { return question(step.read, relation); });
            e.field("read", std::string(1, step.read))
                .field("action", action(step, console::Language::kEnglish))
                .field("words", what);
            e.row(row(std::to_string(steps_), opterText_, opvalText_,
                      teaching::shownByte(step.read), what));
        });
        // The notice that follows stays on its line; the user answers it.
        if (step.action == ExpressionStep::Action::kNotice) visit_.afterEntry();
    }

   private:
    // The widest a stack is written in a row.
    static constexpr int kStackColumns = 20;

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
    teaching::Question question(char read, char relation) const {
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
            run_->event(kind, [&](teaching::Event& e) { e.stack(stack).field("value", value); });
    }

    static std::string number(double v) { return teaching::numberText(v); }

    // `text` and blanks up to `width` columns, at least two.
    static std::string cell(const std::string& text, int width) {
        const int used = teaching::displayWidth(text);
        return text +
               std::string(static_cast<std::size_t>(used + 2 > width ? 2 : width - used), ' ');
    }

    static std::string row(const std::string& step, const std::string& opterText,
                           const std::string& opvalText, const std::string& read,
                           const std::string& what) {
        const std::string number =
            step.size() < 4 ? std::string(4 - step.size(), ' ') + step : step;
        return cell(number, 6) + cell(opterText, 12) + cell(opvalText, 12) + cell(read, 6) + what;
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
            case Action::kReduce:
                return teaching::sayIn(language, ExpressionWord::kReduce, number(step.left),
                                       teaching::shownByte(step.op), number(step.right),
                                       number(step.value));
            case Action::kNotice:
                return teaching::sayIn(language, ExpressionWord::kNoticeAgain);
            case Action::kValue:
                return teaching::sayIn(language, ExpressionWord::kValue, number(step.value));
        }
        return "";
    }

    teaching::Visit& visit_;
    std::optional<teaching::Run> run_;
    int steps_ = 0;
    bool heading_ = false;
    std::string opterText_;
    std::string opvalText_;
    char topBefore_ = '#';  // the top of opter as the step finds it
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
