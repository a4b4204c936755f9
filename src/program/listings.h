// Every demonstration's code, as the web page shows it beside the stacks:
// one JSON object from the listings the descriptors give.
#pragma once

#include <string>

namespace program {

// {"push": {"demonstration": "stack_commands", "items": [1, ...], "lines":
// [...]}, ...}: each listing by the name the events give it (a run's
// "code", an event's "code" when it is another of its demonstration's), its
// lines as teaching::writeListing writes them (line 1 first: an event's
// "code_line" is its place in them, from 1).
std::string listingsJson();

}  // namespace program

// The same for the page, which calls it once from the program's module
// (ccall("sqstack_listings", "string")): the text lives as long as the
// program.
extern "C" const char* sqstack_listings();
