/*
 * Gathers the demonstrations' descriptors into one list and answers look-ups over it. The other
 * functions walk that list in its order and hand out pointers into the descriptors, so nothing is
 * copied and no caller owns what it gets.
 */
#include "program/demonstrations.h"

#include <cstring>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/expression/expression.h"
#include "apps/number_conversion/number_conversion.h"
#include "apps/palindrome_number/palindrome_number.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "puzzles/hanoi/hanoi.h"
#include "puzzles/knapsack/knapsack.h"
#include "puzzles/maze/maze.h"
#include "puzzles/n_queens/n_queens.h"
#include "stack/stack_commands/stack_commands.h"

namespace program {

const std::vector<const teaching::Demonstration*>& demonstrations() {
    // Made on the first call and then shared. The order here is the order of both lists of kinds
    // below, so moving an entry moves the report's columns.
    static const std::vector<const teaching::Demonstration*> all = {
        &stackCommandsDemonstration(), &palindromeStringDemonstration(),
        &bracketMatchingDemonstration(), &numberConversionDemonstration(),
        &palindromeNumbersDemonstration(), &hanoiDemonstration(),
        &expressionDemonstration(), &knapsackDemonstration(),
        &nQueensDemonstration(), &mazeDemonstration(),
    };
    return all;
}

// Numbers are matched, not used as an index, because the list is not in menu order. For 16 no
// choice matches and both pointers are null.
Chosen chosen(int number) {
    for (const teaching::Demonstration* demonstration : demonstrations())
        for (const teaching::MenuChoice& choice : demonstration->choices)
            if (choice.number == number) return {demonstration, &choice};
    return {nullptr, nullptr};
}

// The loop takes `kind` by reference; a copy would leave pointers to a dead local.
std::vector<const teaching::QuestionKind*> questionKinds() {
    std::vector<const teaching::QuestionKind*> kinds;
    for (const teaching::Demonstration* demonstration : demonstrations())
        for (const teaching::QuestionKind& kind : demonstration->kinds) kinds.push_back(&kind);
    return kinds;
}

std::vector<const teaching::QuestionKind*> wholeQuestionKinds() {
    std::vector<const teaching::QuestionKind*> kinds;
    for (const teaching::Demonstration* demonstration : demonstrations())
        for (const teaching::QuestionKind& kind : demonstration->wholeKinds) kinds.push_back(&kind);
    return kinds;
}

// Compares the text, not the address, so `name` may come from anywhere but must not be null.
const teaching::Demonstration* askerOf(const char* name) {
    for (const teaching::Demonstration* demonstration : demonstrations()) {
        for (const teaching::QuestionKind& kind : demonstration->kinds)
            if (std::strcmp(kind.name, name) == 0) return demonstration;
        for (const teaching::QuestionKind& kind : demonstration->wholeKinds)
            if (std::strcmp(kind.name, name) == 0) return demonstration;
    }
    return nullptr;
}

}  // namespace program
