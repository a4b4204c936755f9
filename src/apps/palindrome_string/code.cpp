/*
 * Holds the bilingual code listing for item 7, which mirrors isPalindromeLine: clear the stack,
 * push every character, then pop and compare from the front. The second argument of code() labels
 * a line so that it can be found by name.
 */
#include "apps/palindrome_string/code.h"

using teaching::code;
using teaching::comment;

// Both outcomes have a label of their own, "differs" for the early return and "same" for the end
// of the loop.
const teaching::Listing& palindromeCode() {
    static const teaching::Listing listing(
        "palindrome",
        {
            comment(0, "Palindrome: does str (len characters) read the same backward?",
                    "回文：str（len 个字符）倒过来读是否一样？"),
            code("Status Palindrome(char *str, int len) {"),
            comment(4, "every character onto s, the first at the bottom",
                    "每个字符依次入栈，第一个在栈底"),
            code("    ClearStack(s);", "clear"),
            code("    for (i = 0; i < len; i++)"),
            code("        Push(s, str[i]);", "push"),
            comment(4, "the pops give str backwards: each meets str[i]",
                    "出栈得到倒过来的 str，逐个与 str[i] 比较"),
            code("    for (i = 0; i < len; i++) {"),
            code("        Pop(s, &e);", "pop"),
            code("        if (e != str[i]) return FALSE;", "differs"),
            code("    }"),
            comment(4, "every character meets its own: a palindrome", "每个字符都对上了：是回文"),
            code("    return TRUE;", "same"),
            code("}"),
        });
    return listing;
}
