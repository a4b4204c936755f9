// The words of the questions about a whole run of expression values: what
// they ask and their reasons, each language's in expression_whole_words.cpp.
#pragma once

#include "teaching/words.h"

enum class ExpressionWholeWord {
    kAskMostOperators,   // how many operators opter holds at most, besides #
    kWhyMostOperators,   // {1} the operator pushed, {2} opter then, {3} how many
    kWhyNoOperator,      // opter held no operator besides #
    kAskOperatorsAt,     // {1} the character's position, {2} the character
    kWhyOperatorsAt,     // {1} the character, {2} opter then
    kAskLeastCapacity,   // how many places opval needs at least
    kWhyLeastCapacity,   // {1} the value pushed, {2} opval then, {3} how many
    kWhyCapacityAtStart,  // {1} opval as the run began, {2} how many
    kAskPostfix,         // the expression in postfix form
    kWhyPostfix,         // {1} the postfix form
    kExpression,         // the lead of the expression's line in a picture
    kCharacterAt,        // {1} a character's position
    kRuleMostOperators,  // the rule most-operators-waiting
    kRuleOperatorsAt,    // the rule operators-waiting-at-read
    kRuleLeastCapacity,  // the rule opval-fullest
    kRulePostfix,        // the rule postfix-as-reduced
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(ExpressionWholeWord);
