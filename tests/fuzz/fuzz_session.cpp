// Feeds arbitrary bytes to the whole program in-process. The input is a
// script of lines for the menu loop, optionally followed by two NUL bytes and
// the contents of a maze.txt placed in the working directory. When the first
// byte is odd the session runs in trace mode. Run it from a scratch directory
// of its own (tools/run_fuzz.sh does).
//
// Board sizes and disk counts that would only make a run slow are skipped by
// this target, not by the program: while the Hanoi or N queens dialogue is
// running, a line holding a number above the limit ends the input there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "apps/expression.h"
#include "program/session.h"
#include "program/teaching_views.h"
#include "puzzles/counter.h"
#include "puzzles/maze_search.h"
#include "puzzles/n_queens.h"
#include "puzzles/queen_search.h"
#include "stack/shared_stack.h"

namespace {

const char kHanoiBanner[] = "Hanoi Tower Problem";
const char kQueensBanner[] = "N Queens Problem";
const char kMenuPrompt[] = "\n\tPlease choose:";

// Collects the program's output and remembers which dialogue spoke last.
class Sink : public std::streambuf {
   public:
    enum class Dialogue { kOther, kHanoi, kQueens };

    // Looks only at the text written since the last call (with an overlap for
    // a marker cut in two) and keeps the last marker's dialogue.
    Dialogue dialogue() {
        const std::size_t from = scanned_ > 64 ? scanned_ - 64 : 0;
        std::size_t best = std::string::npos;
        for (auto [marker, which] : {std::pair{kHanoiBanner, Dialogue::kHanoi},
                                     std::pair{kQueensBanner, Dialogue::kQueens},
                                     std::pair{kMenuPrompt, Dialogue::kOther}}) {
            std::size_t pos = text_.rfind(marker);
            if (pos != std::string::npos && pos >= from &&
                (best == std::string::npos || pos > best)) {
                best = pos;
                state_ = which;
            }
        }
        scanned_ = text_.size();
        return state_;
    }

    // Keeps only a tail of the text, enough to find the markers.
    void trim() {
        if (text_.size() <= (1u << 16)) return;
        dialogue();
        text_.erase(0, text_.size() - 4096);
        scanned_ = text_.size();
    }

   protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int overflow(int c) override {
        if (c != EOF) text_.push_back(static_cast<char>(c));
        return c;
    }

   private:
    std::string text_;
    std::size_t scanned_ = 0;
    Dialogue state_ = Dialogue::kOther;
};

// Hands the script to the program one line at a time, and looks at each line
// before the program gets it.
class Source : public std::streambuf {
   public:
    Source(const char* data, std::size_t size, Sink& sink)
        : data_(data), size_(size), sink_(sink) {}

   protected:
    int underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (pos_ >= size_) return EOF;
        const char* start = data_ + pos_;
        const void* nl = std::memchr(start, '\n', size_ - pos_);
        std::size_t len =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1 : size_ - pos_;
        sink_.trim();
        Sink::Dialogue d = sink_.dialogue();
        long long limit = d == Sink::Dialogue::kHanoi ? 12 : d == Sink::Dialogue::kQueens ? 10 : -1;
        if (limit >= 0 && holdsNumberAbove(start, len, limit)) {
            pos_ = size_;
            return EOF;
        }
        pos_ += len;
        char* begin = const_cast<char*>(start);
        setg(begin, begin, begin + len);
        return traits_type::to_int_type(*gptr());
    }

   private:
    static bool holdsNumberAbove(const char* p, std::size_t n, long long limit) {
        for (std::size_t i = 0; i < n;) {
            if (p[i] >= '0' && p[i] <= '9') {
                long long v = 0;
                while (i < n && p[i] >= '0' && p[i] <= '9') {
                    if (v <= limit) v = v * 10 + (p[i] - '0');
                    ++i;
                }
                if (v > limit) return true;
            } else {
                ++i;
            }
        }
        return false;
    }

    const char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    Sink& sink_;
};

void resetGlobals() {
    S.clear();
    s.clear();
    opter.clear();
    opval.clear();
    cnt = 0;
    flag = true;
    top = -1;
}

}  // namespace

// Trace events that go nowhere, each checked to be one JSON object.
class DiscardedEvents : public teaching::EventSink {
   public:
    bool write(const std::string& json) override {
        if (json.empty() || json.front() != '{' || json.back() != '}' ||
            json.find('\n') != std::string::npos)
            __builtin_trap();
        return true;
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::size_t scriptSize = size;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0') {
            scriptSize = i;
            break;
        }
    }
    if (scriptSize < size) {
        std::FILE* f = std::fopen("maze.txt", "wb");
        if (f != nullptr) {
            std::fwrite(bytes + scriptSize + 2, 1, size - scriptSize - 2, f);
            std::fclose(f);
        }
    } else {
        unlink("maze.txt");
    }

    resetGlobals();
    // The first byte's low bits choose the trace's views, so that the
    // observers, step mode, the quiz and the events are fuzzed along with the
    // dialogues: bit 0 the text trace, bit 1 its waits (their keys read from
    // the same input), bit 2 the quiz, bit 3 the events as JSON.
    const unsigned views = size > 0 ? data[0] : 0u;
    program::CommandLine line;
    line.trace = (views & 1u) != 0;
    line.step = line.trace && (views & 2u) != 0;
    line.quiz = line.trace && (views & 4u) != 0;
    static DiscardedEvents events;
    program::ViewPlace place;
    place.inputIsTerminal = true;  // the waits read their keys from the script
    program::installTeachingViews(line, place, (views & 8u) != 0 ? &events : nullptr);
    Sink sink;
    Source source(bytes, scriptSize, sink);
    std::istream in(&source);
    std::ostream out(&sink);
    program::runSession(in, out);
    program::removeTeachingViews();
    return 0;
}
