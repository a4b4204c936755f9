/*
 * Holds the C listings shown for the stack commands: push, pop, get top and clear. Each is a
 * sequence of lines, where a comment line gives its indent and its text in English and Chinese,
 * and a code line may carry a tag by which the trace finds the line a step runs. A listing is
 * built on the first call and the same object is returned after that, so references to it stay
 * valid between commands.
 */
#include "stack/stack_commands/code.h"

using teaching::also;
using teaching::code;
using teaching::comment;
using teaching::untraced;

// The tags "grow" and "push" are looked up by name in CommandTrace, so a rename has to be made
// there too. In the listing, top is recomputed from base because realloc may move the array, and
// this happens before stacksize is raised: with 10 full slots and an increment of 10, top becomes
// base + 10, the first free slot, and not base + 20.
const teaching::Listing& pushCode() {
    static const teaching::Listing listing(
        "push",
        {
            comment(0, "Push: e becomes the top of S", "入栈：e 成为 S 的新栈顶"),
            code("Status Push(SqStack &S, SElemType e) {"),
            comment(4, "full: a larger array takes the elements first",
                    "栈满：先换一个更大的数组，元素搬过去"),
            code("    if (S.top - S.base >= S.stacksize) {"),
            code("        S.base = (SElemType *)realloc(S.base,", "grow"),
            also("            (S.stacksize + STACKINCREMENT) * sizeof(SElemType));"),
            untraced("        if (!S.base) exit(OVERFLOW);"),
            also("        S.top = S.base + S.stacksize;"),
            also("        S.stacksize += STACKINCREMENT;"),
            code("    }"),
            comment(4, "e goes into the slot above the top", "e 放进栈顶上面的单元"),
            code("    *S.top++ = e;", "push"),
            also("    return OK;"),
            code("}"),
        });
    return listing;
}

// Top points one past the last element, so it is lowered before the read: with three elements it
// goes from base + 3 to base + 2, where the third one lies.
const teaching::Listing& popCode() {
    static const teaching::Listing listing(
        "pop",
        {
            comment(0, "Pop: the top element of S comes off into *e",
                    "出栈：S 的栈顶元素出栈，存入 *e"),
            code("Status Pop(SqStack &S, SElemType *e) {"),
            comment(4, "an empty stack has no top to give", "栈空：没有栈顶可出"),
            untraced("    if (S.top == S.base) return ERROR;"),
            comment(4, "top goes down a slot: the element there is *e",
                    "top 下移一格，那里的元素就是 *e"),
            code("    *e = *--S.top;", "pop"),
            also("    return OK;"),
            code("}"),
        });
    return listing;
}

// Reads through S.top - 1 without storing it, so top does not move.
const teaching::Listing& getTopCode() {
    static const teaching::Listing listing(
        "get-top",
        {
            comment(0, "GetTop: *e is the top element; S stays as it is",
                    "取栈顶：*e 是栈顶元素，S 不变"),
            code("Status GetTop(SqStack S, SElemType *e) {"),
            comment(4, "an empty stack has no top", "栈空：没有栈顶"),
            untraced("    if (S.top == S.base) return ERROR;"),
            comment(4, "the top element is in the slot below top", "栈顶元素在 top 下面那一格"),
            code("    *e = *(S.top - 1);", "top"),
            also("    return OK;"),
            code("}"),
        });
    return listing;
}

// Also shows the struct whose fields the other listings use. The number of elements is top - base,
// so moving top alone empties the stack.
const teaching::Listing& clearCode() {
    static const teaching::Listing listing(
        "clear",
        {
            comment(0, "the stack: its array base, top above its top element",
                    "顺序栈：数组 base，top 指向栈顶元素之上"),
            code("typedef struct {"),
            code("    SElemType *base;"),
            code("    SElemType *top;"),
            code("    int stacksize;"),
            code("} SqStack;"),
            comment(0, "ClearStack: top goes back to base; the array stays",
                    "置空：top 回到 base，数组和 stacksize 不变"),
            code("Status ClearStack(SqStack &S) {"),
            code("    S.top = S.base;", "clear"),
            also("    return OK;"),
            code("}"),
        });
    return listing;
}
