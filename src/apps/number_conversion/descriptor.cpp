/*
 * Ties the conversion's dialogue, exercise generator, quiz rule, words and code listings into one
 * teaching::Demonstration. The strings "remainder" and "remainder-is-the-digit" are the kind and
 * the explanation that ConversionTrace writes into its questions, so they have to match there.
 */
#include "apps/number_conversion/code.h"
#include "apps/number_conversion/conversion_words.h"
#include "apps/number_conversion/generator.h"
#include "apps/number_conversion/number_conversion.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& numberConversionDemonstration() {
    using teaching::AnswerForm;
    // Static as well, because the demonstration below takes its address and outlives this call.
    static const teaching::Assignable assignable{"8", conversionExercise, 3, true, {}, false};
    static const teaching::Demonstration demonstration{
        "number_conversion",
        [](console::Language language) { return teaching::text(ConversionWord::kName, language); },
        {
            {8, NumberConversion, "8. 数制转换问题", "8. Number System Conversion"},
        },
        "one conversion",
        {
            {"remainder",
             AnswerForm::kDigit,
             {teaching::rule("remainder-is-the-digit", ConversionWord::kRuleRemainderIsTheDigit)}},
        },
        {&wordsOf(ConversionWord{})},
        "conversion",
        &assignable,
        {},  // no questions about whole runs
        {&conversionCode(), &exactConversionCode()},
    };
    return demonstration;
}
