// UTF-8 as the program reads it: where a valid character ends.
#pragma once

#include <cstddef>

namespace console {

// The length of the valid UTF-8 character at `p` (at most `left` bytes, at
// least one), or 0 when none starts there: overlong forms, surrogates and
// code points above U+10FFFF are no characters, nor is one cut short.
std::size_t utf8Length(const unsigned char* p, std::size_t left);

}  // namespace console
