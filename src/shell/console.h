// The console: the one Output and Input the whole program talks through.
// main installs one on the process's standard streams; tests and the fuzzer
// install one on their own streams and run any dialogue in-process.
#pragma once

#include <iosfwd>

#include "shell/input.h"
#include "shell/output.h"

namespace shell {

// The console in use. Before any is installed, a plain one on the process's
// standard streams (no colours, UTF-8).
Output& out();
Input& in();

// Installs a console on the given streams for its lifetime and restores the
// previous one afterwards.
class ConsoleSession {
   public:
    ConsoleSession(std::istream& source, std::ostream& sink, OutputOptions options = {});
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    Output& output() { return output_; }
    Input& input() { return input_; }

   private:
    Output output_;
    Input input_;
    Output* previousOut_;
    Input* previousIn_;
};

// Decides colours, encoding and flushing for the process's standard output,
// from the environment (NO_COLOR, CLICOLOR_FORCE, TERM), whether it is a
// terminal and the locale's codeset. Sets LC_CTYPE from the environment.
OutputOptions optionsFromEnvironment();

// The pure rules behind optionsFromEnvironment, for tests. A null pointer is
// an unset variable.
bool coloursWanted(const char* noColor, const char* cliColorForce, const char* term,
                   bool isTerminal);
bool isGbkCodeset(const char* codeset);

// The orderly end when the input has ended: a line end, the normal colour,
// everything flushed.
void finishAtEndOfInput();

}  // namespace shell
