// The input layer: the only reader of the program's input. It fetches one
// line at a time, so its buffer holds at most the rest of the line fetched
// last. Formatted reads follow the standard stream's rules (leading white
// space and empty lines skipped, "12abc" yields 12 and leaves "abc", a value
// too large for the type fails). When no more input can come, every read
// throws EndOfInput; after Ctrl-C, a read that would wait throws Interrupted.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/line_decoder.h"
#include "console/platform/streams.h"

namespace console {

class Output;

// Thrown by the input layer when the input has ended; only main and tests
// catch it.
class EndOfInput : public std::runtime_error {
   public:
    EndOfInput() : std::runtime_error("end of input") {}
};

class Input {
   public:
    // `tie` is flushed before the layer waits for a new line; `options` say
    // how the lines are read as text (LineDecoder).
    Input(LineSource& source, Output* tie, InputOptions options = {});
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Drops what is left of the current line. Never reads, never waits.
    void discard() { pos_ = line_.size(); }
    // The next byte (0-255), fetching a line when the buffer is empty.
    int getChar();
    // `std::getline`: the rest of the current line (or the next line when the
    // buffer is empty), without its line end.
    std::string readLine();
    // `cin >> word`: skips white space, then takes bytes up to the next one.
    void readWord(std::string& word);
    // `cin >> value`: false when no number stands there or it does not fit.
    bool readInt(int& value);
    bool readLongLong(long long& value);

    // The next line of the input, without its line end, read past the current
    // line, whose rest stays pending (the answers to the trace's waits follow
    // the line a demonstration is working on). Flushes the output first.
    std::string readAside();

    // Drops the lines a user typed ahead on a terminal (never piped input).
    void dropTypeAhead() { source_.dropTypeAhead(); }

    // A line typed for the user (an assignment's exercise), UTF-8, and what
    // to do when it is read: the dialogue's reads take typed lines before
    // any of the source's, each written out after the prompt as a terminal
    // shows what is typed; readAside (the quiz's answers, a step's keys)
    // still reads the source.
    struct Typed {
        std::string text;
        std::function<void()> onRead;
    };
    void type(std::vector<Typed> lines);
    // Drops the typed lines that wait.
    void dropTyped() { typed_.clear(); }
    // Whether typed lines wait, or the last one's rest.
    bool typing() const { return !typed_.empty() || (fromTyped_ && pos_ < line_.size()); }

    // Whether the input has ended (a read threw EndOfInput).
    bool ended() const { return ended_; }
    // The encoding of the lines read so far (see LineDecoder).
    Encoding encoding() const { return decoder_.encoding(); }

    // What is left of the current line (for tests).
    std::string pending() const { return line_.substr(pos_); }

   private:
    void fetchLine();
    // Skips white space, fetching lines as needed.
    void skipSpace();
    bool readInteger(long long min, long long max, long long& value);

    // The next line from the source, through the decoder; false at the end.
    bool next(std::string& line);

    LineSource& source_;
    Output* tie_;
    std::deque<Typed> typed_;
    bool fromTyped_ = false;  // the current line was typed for the user
    LineDecoder decoder_;
    std::string line_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

}  // namespace console
