// Typed text as characters of its encoding: a line cut into whole
// characters, each held in one int (so that a stack of ints can hold it), and
// turned back into its bytes.
#pragma once

#include <string>
#include <vector>

#include "console/platform/encoding.h"

namespace console {

// The encoding of the input lines read so far (see console::Input).
Encoding inputEncoding();

// The characters of `bytes`, first to last, each as one int:
// - an ASCII byte (0-127) as its value;
// - a UTF-8 sequence as its code point (128-0x10FFFF); overlong sequences,
//   surrogates and sequences cut short are no characters;
// - a GBK character, a lead byte 81-FE and a trail byte 40-7E or 80-FE, as
//   lead x 256 + trail (0x8140-0xFEFE);
// - a byte that is part of no character as byte - 256 (-128 to -1), the value
//   it has as a signed char. Such a byte is one character of its own; the
//   bytes after it are read afresh.
// Distinct characters get distinct values, and characterBytes gives each its
// bytes back.
std::vector<int> characters(const std::string& bytes, Encoding encoding);

// The bytes of a character as `characters` holds it; "" for a value that
// holds no character of `encoding`.
std::string characterBytes(int character, Encoding encoding);

// Text in `encoding` as UTF-8 (GBK converted; a byte of no GBK character
// becomes '?').
std::string utf8Text(const std::string& bytes, Encoding encoding);

// Whether `character` is a byte that is part of no character.
inline bool isStrayByte(int character) {
    return character >= -128 && character < 0;
}

}  // namespace console
