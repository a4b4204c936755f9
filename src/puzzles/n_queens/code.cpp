/*
 * Holds the two queen searches as listings to be shown, with remarks in English and Chinese. The
 * code lines are strings that are never compiled, so a change to the real searches has to be
 * copied here by hand. A remark's number is the indentation of the code line below it, and a
 * second string on a code line is a name for that line, to be kept when the text is edited.
 */
#include "puzzles/n_queens/code.h"

using teaching::code;
using teaching::comment;

// Here a solution is counted one call past the last row: for N = 4, in the call with row 4.
const teaching::Listing& queensRecursiveCode() {
    static const teaching::Listing listing(
        "queens-recursive",
        {
            comment(0, "Queen_BFS: a queen in each row from row on, none attacked",
                    "递归搜索：从第 row 行起每行放一个皇后，互不攻击"),
            code("void Queen_BFS(int N, int row) {"),
            comment(4, "every row has its queen: a solution", "每行都有皇后了：一个解"),
            code("    if (row == N) { cnt++; printQ(Q, N); return; }", "solution"),
            comment(4, "each column j of the row, from the left", "从左到右试这一行的每一列 j"),
            code("    for (j = 0; j < N; j++)"),
            code("        if (check(Q, row, j)) {", "check"),
            comment(12, "a queen at (row, j); back from below, the next j",
                    "皇后放在 (row, j)；下面各行回来后换下一列"),
            code("            Q[row] = j;", "place"),
            code("            Queen_BFS(N, row + 1);", "back"),
            code("        }"),
            code("}"),
        });
    return listing;
}

// Here a solution is counted in the last row itself, row 3 for N = 4. Pop follows both outcomes of
// the test, so each column is tried on a stack of the same height.
const teaching::Listing& queensStackCode() {
    static const teaching::Listing listing(
        "queens-stack",
        {
            comment(0, "Queen_Stack: the queens of rows row on, on the stack Q",
                    "栈搜索：第 row 行起的皇后放在栈 Q 上"),
            code("void Queen_Stack(int N, int row) {"),
            code("    for (col = 0; col < N; col++) {"),
            comment(8, "the row's queen tried at col, on top of Q", "这一行的皇后试放在 col，压入 Q"),
            code("        Push(col);", "push"),
            comment(8, "none below attacks it: a solution, or the next row",
                    "下面的皇后都不攻击它：得到一个解，或去下一行"),
            code("        if (Judgement()) {", "judge"),
            code("            if (row < N-1) Queen_Stack(N, row + 1); else cnt++;", "solution"),
            code("        }"),
            comment(8, "safe or not, the trial comes off again", "不论安全与否，试过的都出栈"),
            code("        Pop();", "pop"),
            code("    }"),
            code("}"),
        });
    return listing;
}
