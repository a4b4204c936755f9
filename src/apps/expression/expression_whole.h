// What a run of expression values shows as a whole, read off its events as
// they go out (the pushes and pops of opter and opval, the table's rows),
// never computed again: the most operators opter holds, what it holds when a
// chosen digit is read (in an exercise one its seed chooses, else the first
// read once opter is at its fullest), the most values opval holds, the expression's postfix
// form; and the questions about them, asked after the run's steps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stack/sqstack.h"
#include "teaching/trace.h"

class ExpressionWholeRun {
   public:
    // A run of `line` starts, the stacks as they stand before it.
    void start(const std::string& line, const SqStack<char>& operators,
               const SqStack<double>& operands);
    // The events of opter and opval.
    void operatorPushed(char c);
    void operatorPopped();
    void operatorsCleared();
    void operandPushed(double v);
    void operandPopped();
    // The steps just done, as their rows say them: a digit read (a number
    // begun, `more` false, or made longer: `value` the number now); another
    // character read that opter took (pushed, or a pair removed); the
    // notice of a character that has no place in the table (the rest of
    // the line is dropped); a reduction by `op` (`missing`: an operand
    // opval lacked).
    void digitRead(double value, bool more);
    void operatorRead();
    void notice();
    void reduced(char op, bool missing);
    // The questions about the run, after its steps: `visit` draws their
    // pictures.
    void ask(teaching::Run& run, const teaching::Visit& visit) const;

    // The most operators opter held at once besides its bottom #, and the
    // most values opval held: what the questions' answers are.
    std::size_t mostOperators() const { return mostOperators_; }
    std::size_t mostOperands() const { return mostOperands_; }

   private:
    // opter's symbols with blanks between them; in brackets for a reason.
    static std::string symbols(const std::string& operators);
    static std::string shown(const std::vector<double>& operands);

    std::string line_;
    std::string operators_;         // opter, bottom first
    std::vector<double> operands_;  // opval, bottom first
    std::size_t mostOperators_ = 0;
    std::string fullestOperators_;  // opter when it was fullest
    char fullestPush_ = 0;          // the operator whose push made it so
    std::size_t mostOperands_ = 0;
    std::string fullestOperands_;
    std::string fullestOperand_;
    // The character asked about (its position from 1; 0: none), whether it
    // was chosen before the run (else it is the first digit read once opter
    // is at its fullest, and `awaitingDigit_` while that digit is to come),
    // the characters read so far, and what opter held when it was read.
    std::size_t askedAt_ = 0;
    bool chosen_ = false;
    bool awaitingDigit_ = true;
    std::size_t read_ = 0;
    bool askedRead_ = false;
    std::string operatorsAt_;
    // The postfix form's numbers and operators, while it has one (no notice,
    // no operand missing).
    std::vector<std::string> postfix_;
    bool whole_ = true;
};
