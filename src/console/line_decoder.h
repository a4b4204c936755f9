// How lines of input are read as text. Typed lines (a terminal, a console,
// the page) keep the terminal's encoding. Lines from a file or a pipe follow
// one rule on every platform, whatever the output is: a UTF-8 byte-order
// mark at the start is dropped and means UTF-8 (input that starts with a
// UTF-16 one comes from its line source as UTF-8 behind UTF-8's mark:
// Utf16Input); otherwise the first line that holds a byte above 127
// decides: UTF-8 when it is valid UTF-8, the locale's or code page's
// encoding when it is not. The choice then holds for the rest of the input.
#pragma once

#include <string>

#include "console/platform/streams.h"

namespace console {

class LineDecoder {
   public:
    explicit LineDecoder(InputOptions options = {});

    // Takes a line as it was read (the byte-order mark is dropped from the
    // first line of a file).
    void take(std::string& line);
    // The encoding of the lines: decided, or (while every line was ASCII) the
    // one a non-ASCII line of typed input or of the locale would have.
    Encoding encoding() const { return encoding_; }
    // Whether a line has decided it (always, for typed lines).
    bool decided() const { return decided_; }

   private:
    InputOptions options_;
    Encoding encoding_;
    bool decided_;
    bool first_ = true;
};

}  // namespace console
