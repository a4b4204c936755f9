// Menu item 12: evaluates typed arithmetic expressions with an operator stack
// `opter` and an operand stack `opval`, until one evaluates to 0.
#pragma once

#include <string>

#include "stack/sqstack.h"

// The operator stack and the operand stack of the evaluation. `opval` is
// never emptied as a whole: a value a malformed line left can carry over.
extern SqStack<char> opter;
extern SqStack<double> opval;

// The table position of `ch`: + - * / ( ) # are 1 to 7, anything else 0.
int Index(char ch);
// The precedence of `ch1` on top of `opter` against `ch2` just read: '<' push
// `ch2`, '>' reduce, '=' a closing pair, 'x' impossible (also for any
// character outside the table).
char Compare(char ch1, char ch2);
// `ch` (+ - * /) applied to the left and the right operand (IEEE division).
double Calculate(char ch, double left, double right);

// One step of GetValue, as a view (such as the trace) is told of it.
struct ExpressionStep {
    enum class Action {
        kOperand,       // a digit starts a new operand, `value`
        kMoreDigits,    // a digit extends the operand `left` to `value`
        kLineEnd,       // the line end, taken as '#'
        kPushOperator,  // `read` pushed onto opter
        kPairRemoved,   // a '(' on opter met the ')' read: both gone
        kEnd,           // the '#' read met the bottom '#': the evaluation ends
        kReduce,        // `left` `op` `right` = `value`, pushed onto opval
        kNotice,        // `read` has no relation to the top of opter: the notice
        kValue,         // opter is empty: `value` is the result
    };
    // kReduce: the operands opval did not have, for which 0 stood.
    static constexpr int kLeftMissing = 1;
    static constexpr int kRightMissing = 2;

    Action action;
    char read;  // the character being handled ('\n' for the line end)
    char op = 0;
    double left = 0;
    double right = 0;
    double value = 0;
    int missing = 0;  // kLeftMissing | kRightMissing
};

class ExpressionObserver {
   public:
    // The expression's first line has been read: `line`, without its line end.
    virtual void reading(const std::string& /*line*/) {}
    // A step begins: opter and opval stand as the step finds them.
    virtual void starting() {}
    // The step is about to do `action` (for a pair of '=', kPairRemoved,
    // also when it turns out to be the end): the changes of the stacks
    // that follow are its.
    virtual void doing(ExpressionStep::Action /*action*/) {}
    // A value went on or came off `opter` or `opval`, which stand as it left
    // them; `opter` emptied at once.
    virtual void operatorPushed(char /*c*/) {}
    virtual void operatorPopped(char /*c*/) {}
    virtual void operandPushed(double /*v*/) {}
    virtual void operandPopped(double /*v*/) {}
    virtual void operatorsCleared() {}
    // The step just done.
    virtual void done(const ExpressionStep& /*step*/) {}

   protected:
    ~ExpressionObserver() = default;
};

// Reads one expression through the input layer, character by character, and
// returns its value, which it leaves on top of `opval`. Invalid characters
// get a notice and are skipped. A missing operand counts as 0; a line that
// yields no value of its own gives the value an earlier line left on top of
// `opval`, or 0 (pushed) when `opval` is empty.
double GetValue();
// The same, telling `observer` of every step, before the step reads further
// input.
double GetValue(ExpressionObserver& observer);

// The dialogue: evaluates expressions until one has the value 0.
void Expression();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& expressionDemonstration();
