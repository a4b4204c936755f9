#include "apps/expression/expression.h"
#include "apps/expression/expression_words.h"
#include "apps/expression/generator.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& expressionDemonstration() {
    using teaching::AnswerForm;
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
             {"pair-of-parentheses", "end-meets-start", "open-parenthesis-is-pushed",
              "pushed-after-open-parenthesis", "pushed-on-the-bottom", "binds-tighter-is-pushed",
              "close-parenthesis-reduces", "end-reduces", "earlier-operator-reduces",
              "missing-operand-is-zero"}},
        },
        {&wordsOf(ExpressionWord{})},
        "expression",
        &assignable,
    };
    return demonstration;
}
