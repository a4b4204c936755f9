/*
 * Describes menu item 12 to the teaching framework in one record that ties the dialogue
 * `Expression` to its exercises, word books, displayed code and questions. The "relation"
 * questions are asked at single steps by `ExpressionTrace`; the later group belongs to the run as
 * a whole. Names and rule ids are plain strings shared with the code that asks, so the two sides
 * must be changed together.
 */
#include "apps/expression/code.h"
#include "apps/expression/expression.h"
#include "apps/expression/expression_whole_words.h"
#include "apps/expression/expression_words.h"
#include "apps/expression/generator.h"
#include "teaching/demonstration.h"

// The record is built on the first call, and later calls return the same object.
const teaching::Demonstration& expressionDemonstration() {
    using teaching::AnswerForm;
    // Declared before the record that points to it, and static like it, so the pointer stays valid
    // as long as the record does.
    static const teaching::Assignable assignable{"12", expressionExercise, 3, false, {"0"}, false};
    static const teaching::Demonstration demonstration{
        "expression",
        [](console::Language language) { return teaching::text(ExpressionWord::kName, language); },
        {
            {12, Expression, "12. 表达式求值", "12.Expression Values"},
        },
        "one expression",
        {
            {"relation",
             AnswerForm::kRelation,
             {teaching::rule("pair-of-parentheses", ExpressionWord::kRulePairOfParentheses),
              teaching::rule("end-meets-start", ExpressionWord::kRuleEndMeetsStart),
              teaching::rule("open-parenthesis-is-pushed",
                             ExpressionWord::kRuleOpenParenthesisIsPushed),
              teaching::rule("pushed-after-open-parenthesis",
                             ExpressionWord::kRulePushedAfterOpenParenthesis),
              teaching::rule("pushed-on-the-bottom", ExpressionWord::kRulePushedOnTheBottom),
              teaching::rule("binds-tighter-is-pushed", ExpressionWord::kRuleBindsTighterIsPushed),
              teaching::rule("close-parenthesis-reduces",
                             ExpressionWord::kRuleCloseParenthesisReduces),
              teaching::rule("end-reduces", ExpressionWord::kRuleEndReduces),
              teaching::rule("earlier-operator-reduces",
                             ExpressionWord::kRuleEarlierOperatorReduces),
              teaching::rule("missing-operand-is-zero",
                             ExpressionWord::kRuleMissingOperandIsZero)}},
        },
        {&wordsOf(ExpressionWord{}), &wordsOf(ExpressionWholeWord{})},
        "expression",
        &assignable,
        {
            {"most-operators",
             AnswerForm::kNumber,
             {teaching::rule("most-operators-waiting", ExpressionWholeWord::kRuleMostOperators)}},
            {"operators-at-read",
             AnswerForm::kSymbols,
             {teaching::rule("operators-waiting-at-read", ExpressionWholeWord::kRuleOperatorsAt)}},
            {"opval-capacity",
             AnswerForm::kNumber,
             {teaching::rule("opval-fullest", ExpressionWholeWord::kRuleLeastCapacity)}},
            {"postfix",
             AnswerForm::kSymbols,
             {teaching::rule("postfix-as-reduced", ExpressionWholeWord::kRulePostfix)}},
        },
        {&expressionCode()},
    };
    return demonstration;
}
