// The words of expression values: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in expression_words.cpp.
#pragma once

#include "teaching/words.h"

enum class ExpressionWord {
    kName,             // the demonstration as the menu names it
    kTitleExpression,  // {1} the line
    kTableStep,
    kTableOpter,
    kTableOpval,
    kTableRead,
    kTableAction,
    kPushOperand,     // {1}
    kOperandBecomes,  // {1} -> {2}
    kLineEndAsHash,
    kPushOperator,  // {1}
    kPairRemoved,
    kEndPairRemoved,
    kReduce,          // {1} {2} {3} = {4}
    kMissingOperand,  // an operand opval lacked, in a reduction: 0 stands for it
    kNoticeAgain,
    kValue,        // {1}
    kAskRelation,  // {1} the top, {2} read
    kWhyPairParen,
    kWhyEnd,
    kWhyOpen,                         // {1} the top
    kWhyAfterOpen,                    // {1} read
    kWhyAfterStart,                   // {1} read
    kWhyClose,                        // {1} the top
    kWhyEndReduce,                    // {1} the top
    kWhyHigher,                       // {1} the top, {2} read
    kWhyNotHigher,                    // {1} the top, {2} read
    kWhyMissingLeft,                  // {1} the top: opval held the right operand only
    kWhyMissingBoth,                  // {1} the top: opval held no operand
    kRulePairOfParentheses,           // the rule pair-of-parentheses
    kRuleEndMeetsStart,               // the rule end-meets-start
    kRuleOpenParenthesisIsPushed,     // the rule open-parenthesis-is-pushed
    kRulePushedAfterOpenParenthesis,  // the rule pushed-after-open-parenthesis
    kRulePushedOnTheBottom,           // the rule pushed-on-the-bottom
    kRuleBindsTighterIsPushed,        // the rule binds-tighter-is-pushed
    kRuleCloseParenthesisReduces,     // the rule close-parenthesis-reduces
    kRuleEndReduces,                  // the rule end-reduces
    kRuleEarlierOperatorReduces,      // the rule earlier-operator-reduces
    kRuleMissingOperandIsZero,        // the rule missing-operand-is-zero
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(ExpressionWord);
