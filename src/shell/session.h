// A whole run of the program on given streams: the menu loop until the user
// exits or the input ends. main runs it on the standard streams; tests and
// the fuzzer run it in-process on strings.
#pragma once

#include <iosfwd>

#include "shell/output.h"

namespace shell {

// Returns the exit status (0). The end of the input ends the run in order.
int runSession(std::istream& source, std::ostream& sink, OutputOptions options = {});

}  // namespace shell
