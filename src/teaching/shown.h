// Values as the trace shows them: bytes, typed characters and numbers as the
// words of a trace line (UTF-8 text).
#pragma once

#include <string>

#include "console/characters.h"

namespace teaching {

// A byte as the trace shows it: printable ASCII as itself, the line end as
// \n, any other byte as \xhh.
std::string shownByte(char c);

// A typed character (as console::characters holds it) as UTF-8 text: an
// ASCII byte as shownByte shows it, a stray byte as \xhh, any other character
// as itself (a C1 control, which a terminal could obey, as \xhh for each of
// its bytes in the input).
std::string shownCharacter(int character, console::Encoding encoding);

// A number as the trace writes it: integers in decimal, doubles as %g.
std::string numberText(long long v);
inline std::string numberText(int v) {
    return numberText(static_cast<long long>(v));
}
std::string numberText(double v);

// A number's digits as an explanation names them, so that it keeps to its
// two lines: whole up to 24 digits, else its first and last ten digits with
// "..." between them.
std::string abridgedNumber(const std::string& digits);

// A typed line (UTF-8) as a run's title names it, so that the title stays a
// few words however long the line: whole up to 40 characters, else its
// first 30 and "...".
std::string abridgedLine(const std::string& line);

}  // namespace teaching
