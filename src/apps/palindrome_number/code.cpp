/*
 * Holds the trace's copy of the item 9 code, with its remarks in English and Chinese. BaseTrace
 * finds its lines by the labels "test" and "print".
 */
#include "apps/palindrome_number/code.h"

using teaching::code;
using teaching::comment;

const teaching::Listing& palindromeNumberCode() {
    // Built on the first call and shared afterwards; a label renamed here must also change in
    // BaseTrace's constructor.
    static const teaching::Listing listing(
        "palindrome-number",
        {
            comment(0, "in which bases 2 to 62 does number read the same backwards?",
                    "number 在 2 到 62 的哪些进制下是回文？"),
            code("void palindromeNumber(long long number) {"),
            code("    for (j = 2; j <= 62; j++) {"),
            comment(8, "its digits in base j, printed when a palindrome",
                    "它的 j 进制数字，是回文就打印出来"),
            code("        if (isPalindrom(numStr = NS_Trans(j, number)))", "test"),
            code("            printf(\"%s(%d)  \", numStr, j);", "print"),
            code("    }"),
            code("}"),
        });
    return listing;
}
