/*
 * Holds the wording of the conversion's trace and quiz in English and Chinese, keyed by
 * ConversionWord. A caller hands a key and its values to teaching::say() or teaching::title(), and
 * the numbered places stand for those values in the order passed. Both tables carry the same keys
 * with the same numbers, so a change to what a number means has to be made in both and at the
 * call.
 */
#include "apps/number_conversion/conversion_words.h"

// The parameter has no name because its value is not used: its type alone picks this overload, so
// wordsOf(ConversionWord{}) gives the whole book.
const teaching::WordBook& wordsOf(ConversionWord) {
    using console::Language;
    // A number may occur twice in a line. For the digit a of base 16 read after 5, kAccumulated
    // gets a, 10, 5, 16 and 90 and reads "a is 10: 5 x 16 + 10 = 90", with {2} filling both places
    // of the 10.
    static const teaching::Words<ConversionWord> words(
        "conversion",
        {
            {Language::kEnglish,
             {
                 {ConversionWord::kRuleRemainderIsTheDigit,
                  "dividend = quotient x base + remainder: the remainder is the next digit"},
                 {ConversionWord::kName, "number system conversion"},
                 {ConversionWord::kTitleConvert, "convert {1} from base {2} to base {3}"},
                 {ConversionWord::kTerm, "{1} is {2}: {2} x {3}^{4} = {5}, sum {6}"},
                 {ConversionWord::kBuiltExactly,
                  "the terms do not fit 32 bits: the value is built digit by digit"},
                 {ConversionWord::kAccumulated, "{1} is {2}: {3} x {4} + {2} = {5}"},
                 {ConversionWord::kDivided, "{1} / {2} = {3} remainder {4}, push digit {5}"},
                 {ConversionWord::kDigitsOnAStack,
                  "each digit goes on top: the number reads from the top down"},
                 {ConversionWord::kDigitsSoFar, "divide {1} by {2}; digits so far: {3}"},
                 {ConversionWord::kNoDigitsYet, "none yet"},
                 {ConversionWord::kAskRemainder, "{1} / {2}: which digit is the remainder?"},
                 {ConversionWord::kWhyRemainder,
                  "{1} = {2} x {3} + {4}: the remainder {4} is the digit {5}"},
             }},
            {Language::kChinese,
             {
                 {ConversionWord::kRuleRemainderIsTheDigit,
                  "被除数 = 商 x 基数 + 余数：余数即下一个数字"},
                 {ConversionWord::kName, "数制转换问题"},
                 {ConversionWord::kTitleConvert, "{1} 从 {2} 进制转为 {3} 进制"},
                 {ConversionWord::kTerm, "{1} 是 {2}：{2} x {3}^{4} = {5}，和为 {6}"},
                 {ConversionWord::kBuiltExactly, "各项超出 32 位：逐位累积求值"},
                 {ConversionWord::kAccumulated, "{1} 是 {2}：{3} x {4} + {2} = {5}"},
                 {ConversionWord::kDivided, "{1} / {2} = {3} 余 {4}，数字 {5} 入栈"},
                 {ConversionWord::kDigitsOnAStack, "每个数字压入栈顶：从栈顶读到栈底即为结果"},
                 {ConversionWord::kDigitsSoFar, "{1} 除以 {2}；已得数字：{3}"},
                 {ConversionWord::kNoDigitsYet, "尚无"},
                 {ConversionWord::kAskRemainder, "{1} / {2}：余数是哪个数字？"},
                 {ConversionWord::kWhyRemainder, "{1} = {2} x {3} + {4}：余数 {4} 即数字 {5}"},
             }},
        });
    return words;
}
