/*
 * Builds the two listings that the trace of a number conversion lights step by step. Both take the
 * same course, the value first and then divisions by objBase, and differ in how they reach the
 * value. The tags "term", "digit" and "division" tie a line to a step: ConversionTrace looks them
 * up by these spellings, so a tag has to change in both places together.
 */
#include "apps/number_conversion/code.h"

using teaching::also;
using teaching::code;
using teaching::comment;

// The listing for a number whose terms fit 32 bits. It has no "digit" tag, since on this path the
// value is reported through added() and not through accumulated().
const teaching::Listing& conversionCode() {
    static const teaching::Listing listing(
        "conversion",
        {
            comment(0, "NumberConversion: numStr of base srcBase in base objBase",
                    "进制转换：srcBase 进制的 numStr 写成 objBase 进制"),
            code("void NumberConversion(char *numStr, int srcBase, int objBase) {"),
            comment(4, "its value: each digit times srcBase to its place",
                    "它的值：每位数字乘以 srcBase 的位权"),
            code("    for (decNum = 0, i = 0; i < len; i++)"),
            code("        decNum += convertToDec(numStr[i])", "term"),
            also("                  * pow(srcBase, len - 1 - i);"),
            comment(4, "each remainder is the next digit, pushed on digits",
                    "每次除法的余数是下一位数字，压入栈 digits"),
            code("    do {"),
            code("        Push(digits, convertToChar(decNum % objBase));", "division"),
            also("        decNum /= objBase;"),
            also("    } while (decNum > 0);"),
            comment(4, "digits, read from the top, are the number", "从栈顶读 digits，就是结果"),
            code("}"),
        });
    return listing;
}

const teaching::Listing& exactConversionCode() {
    // Made on the first call and kept until the program ends, so the reference in ConversionTrace
    // and the pointer in the demonstration stay valid.
    static const teaching::Listing listing(
        "conversion-exact",
        {
            comment(0, "ExactConversion: numStr of any length, its value exact",
                    "精确转换：任意长的 numStr，值不丢一位"),
            code("void ExactConversion(char *numStr, int srcBase, int objBase) {"),
            comment(4, "the value digit by digit: decNum x srcBase + digit",
                    "逐位求值：decNum x srcBase + 这一位"),
            code("    for (Zero(&decNum), i = 0; i < len; i++)"),
            code("        MulAdd(&decNum, srcBase, convertToDec(numStr[i]));", "digit"),
            comment(4, "each long division by objBase gives the next digit",
                    "每次用 objBase 做长除法，余数是下一位数字"),
            code("    do {"),
            code("        Push(digits, convertToChar(Divide(&decNum, objBase)));", "division"),
            also("    } while (!IsZero(decNum));"),
            code("}"),
        });
    return listing;
}
