// The console: the one Output and Input the whole program talks through.
// main installs one on the process's standard streams; tests and the fuzzer
// install one on their own streams and run any dialogue in-process.
#pragma once

#include <iosfwd>
#include <memory>

#include "console/input.h"
#include "console/output.h"
#include "console/platform/language.h"
#include "console/platform/streams.h"

namespace console {

// The console in use. Before any is installed, a plain one on the process's
// standard streams (no colours, UTF-8).
Output& out();
Input& in();

// Installs a console for its lifetime and restores the previous one
// afterwards: on given streams (tests, in-process runs), or on a source and a
// sink that the platform made for the process's standard input and output.
class ConsoleSession {
   public:
    // Lines from a stream are read as a file's (InputOptions); `options.gbk`
    // makes GBK the local encoding.
    ConsoleSession(std::istream& source, std::ostream& sink, OutputOptions options = {});
    ConsoleSession(std::unique_ptr<LineSource> source, std::unique_ptr<Sink> sink,
                   OutputOptions options, InputOptions input);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    Output& output() { return output_; }
    Input& input() { return input_; }

   private:
    std::unique_ptr<LineSource> source_;
    std::unique_ptr<Sink> sink_;
    Output output_;
    Input input_;
    Output* previousOut_;
    Input* previousIn_;
};

// The language of the menu shown last: the Chinese one first, the English
// one after choice 0 switched it. Views that speak to the user follow it.
void setMenuLanguage(Language language);
Language menuLanguage();

// The orderly end when the input has ended: a line end and the terminal's
// default colours, everything flushed.
void finishAtEndOfInput();

}  // namespace console
