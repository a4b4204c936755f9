/*
 * Holds the solver's code as a bilingual listing, built on the first call and shared by later
 * ones. Its base case is n == 1, while solve stops at n <= 0; for one disk or more the moves are
 * the same.
 */
#include "puzzles/hanoi/code.h"

using teaching::code;
using teaching::comment;

const teaching::Listing& hanoiCode() {
    // HanoiTrace finds lines by the tags, such as "first" and "move-one", so a renamed tag must
    // change there too.
    static const teaching::Listing listing(
        "hanoi",
        {
            comment(0, "hanoi: n disks from a to c, by way of b", "hanoi：n 个盘从 a 移到 c，借助 b"),
            code("void hanoi(int n, char a, char b, char c) {", "called"),
            comment(4, "one disk goes straight from a to c", "只有一个盘：直接从 a 移到 c"),
            code("    if (n == 1)", "one"),
            code("        move(a, 1, c);", "move-one"),
            code("    else {"),
            comment(8, "the n-1 smaller disks from a onto b, out of the way",
                    "上面 n-1 个小盘从 a 移到 b，让开"),
            code("        hanoi(n - 1, a, c, b);", "first"),
            comment(8, "disk n from a to c", "第 n 号盘从 a 移到 c"),
            code("        move(a, n, c);", "move"),
            comment(8, "the n-1 smaller disks from b onto c, on top of it",
                    "n-1 个小盘从 b 移到 c，落在它上面"),
            code("        hanoi(n - 1, b, a, c);", "second"),
            code("    }"),
            code("}", "return"),
        });
    return listing;
}
