// Every demonstration of the program, from the descriptors their folders
// give: the one list the menu's dispatch, the report's columns and the
// checks of the page's entries are made from.
#pragma once

#include <vector>

#include "teaching/demonstration.h"

namespace program {

// The demonstrations in the order of the quiz's table (doc/trace-events.md):
// items 1-6, 7, 10, 8, 9, 11, 12, 13, 14, 15. The report's columns of the
// kinds of question follow it.
const std::vector<const teaching::Demonstration*>& demonstrations();

// The menu choice `number` and its demonstration, or null for a number that
// runs none (0 switches the language, 16 exits).
struct Chosen {
    const teaching::Demonstration* demonstration;
    const teaching::MenuChoice* choice;
};
Chosen chosen(int number);

// Every kind of question about steps, in the order of the demonstrations.
std::vector<const teaching::QuestionKind*> questionKinds();
// Every kind of question about whole runs, in the order of the
// demonstrations.
std::vector<const teaching::QuestionKind*> wholeQuestionKinds();

// The demonstration whose quiz asks the kind `name` (about steps or whole
// runs), or null.
const teaching::Demonstration* askerOf(const char* name);

}  // namespace program
