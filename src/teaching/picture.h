// The lines of a picture that a question or a step wait shows before a
// step, fitted to the visit's screen: the demonstrations say what a line
// holds, these measure it against the window.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "teaching/trace.h"

namespace teaching {

// `label`, then `shown` fitted to what is left of the screen's line; when
// fewer than 20 columns are left, fitted to a continuation line of its own,
// where the screen's wrap puts it.
std::string labelled(const Visit& visit, const std::string& label, const Shot& shown);

// The stack `name` as a step finds it: "s now: [1 2 3]".
std::string stackPicture(const Visit& visit, const char* name, const Shot& shown);

// A line of `count` pieces (a typed line's characters) after `lead`, a blank
// between them: all of them, or as many around piece `index` as the line
// holds, with "... " before and " ..." after where pieces are left out; and
// under it a caret at piece `index` followed by `mark`. `piece(i)` gives
// piece i's text; only the pieces shown are asked for.
std::vector<std::string> markedLine(const Visit& visit, const std::string& lead, std::size_t count,
                                    const std::function<std::string(std::size_t)>& piece,
                                    std::size_t index, const std::string& mark);

}  // namespace teaching
