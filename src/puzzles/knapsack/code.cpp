/*
 * Builds the listing of the stack search that the trace lights, with explanatory lines in English
 * and Chinese. KnapsackTrace looks up the tags "clear", "fits", "push", "solution" and "pop" here,
 * so a tag renamed on one side must be renamed on the other.
 */
#include "puzzles/knapsack/code.h"

using teaching::also;
using teaching::code;
using teaching::comment;

const teaching::Listing& knapsackCode() {
    // This text is shown, not run: stackSearch does the work, and its return on an empty stack
    // with k == n stands for the do-while condition here.
    static const teaching::Listing listing(
        "knapsack",
        {
            comment(0, "Knapsack_Stack: the items of w that fill T exactly, on s",
                    "背包：装满体积 T 的物品组合，选中的放在栈 s 上"),
            code("void Knapsack_Stack(int n, int *w, int T) {"),
            code("    cnt = 0; ClearStack(s); k = 0;", "clear"),
            code("    do {"),
            comment(8, "each item from k on goes in while it fits", "从第 k 件起，装得下的都装入"),
            code("        for (; T > 0 && k < n; k++)"),
            code("            if (w[k] <= T) {", "fits"),
            code("                Push(s, w[k]); T -= w[k];", "push"),
            code("            }"),
            comment(8, "T is filled exactly: s holds a solution", "T 正好装满：栈上是一个解"),
            code("        if (T == 0) { StackPrint(s); cnt++; }", "solution"),
            comment(8, "back: the last item comes off, the next are tried",
                    "回溯：最后装入的出栈，试它后面的物品"),
            code("        if (!Pop(s, &tmp)) break;", "pop"),
            also("        for (i = 0; i < n; i++) if (w[i] == tmp) k = i;"),
            also("        T += w[k]; k++;"),
            also("    } while (!StackEmpty(s) || k < n);"),
            code("}"),
        });
    return listing;
}
