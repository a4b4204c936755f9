// Feeds arbitrary bytes to the whole program in-process. The input is a
// script of lines for the menu loop, optionally followed by two NUL bytes and
// the contents of a maze.txt placed in the working directory. The first
// byte's bits choose the trace's views and the output's options (below).
// Run it from a scratch directory of its own (tools/run_fuzz.sh does).
//
// Sizes that would only make a run slow are bounded by this target, not by
// the program: while a dialogue runs, a line that holds a number beyond its
// limits, or is longer than its limit, ends the input there; so does the
// end of a long script or of a large output (kMostLines, kMostOutput). The
// output is only counted and looked at for the dialogues' banners as it is
// written, never kept: a run costs what the program does, and little more.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "apps/expression/expression.h"
#include "console/console.h"
#include "console/platform/streams.h"
#include "program/session.h"
#include "program/teaching_views.h"
#include "puzzles/counter.h"
#include "puzzles/maze/maze_search.h"
#include "puzzles/n_queens/n_queens.h"
#include "puzzles/n_queens/queen_search.h"
#include "stack/shared_stack.h"

namespace {

// A run's script is cut after this many lines, and after the line that
// made its output larger than this: what a longer run does, a shorter one
// that repeats less does too.
constexpr int kMostLines = 200;
constexpr std::uint64_t kMostOutput = std::uint64_t{1} << 18;

// A dialogue whose entries are bounded, known by the banner it writes first.
// A line read while it runs ends the input when it is longer than `longest`
// bytes (0: no limit), holds a number that `refused` refuses (null: none),
// told whether a view follows the dialogue (the text trace or the events),
// or is more than the `mostTraced`th line read since the banner while one
// does (0: no limit).
struct Bounded {
    const char* banner;
    std::size_t longest;
    bool (*refused)(long long number, bool traced);
    int mostTraced;
};

const Bounded kBounded[] = {
    // Untraced, 1023 moves; traced, 31 moves and their open calls (other
    // runs fill the trace's 400 lines).
    {"Hanoi Tower Problem", 0, [](long long n, bool traced) { return n > (traced ? 5 : 10); }, 0},
    // Untraced, up to 352 solutions: more boards than the search prints.
    // Traced, the boards up to 5, and 9, which is too large to trace.
    {"N Queens Problem", 0,
     [](long long n, bool traced) { return n > 9 || (traced && n > 5 && n < 9); }, 0},
    // Numbers beyond 64 bits (the exact conversion), not thousands of digits.
    {"Number System Conversion", 64, nullptr, 0},
    // Each number traced in 61 bases: a few numbers a visit.
    {"Palindrom Number", 64, nullptr, 4},
    // The menu ends every dialogue.
    {"Please choose:", 0, nullptr, 0},
};
constexpr std::size_t kDialogues = sizeof kBounded / sizeof kBounded[0];
constexpr std::size_t kMenu = kDialogues - 1;

// Counts the program's output and remembers which dialogue wrote its banner
// last. The banners are looked for in each write, and across the end of the
// write before it (for a banner cut in two).
class WatchingSink : public console::Sink {
   public:
    void write(const char* bytes, std::size_t n) override {
        written_ += n;
        std::string across = carry_;
        across.append(bytes, n < kKeep ? n : kKeep);
        std::size_t at = 0;
        if (!lastBanner(bytes, n, 0, at))
            lastBanner(across.data(), across.size(), carry_.size(), at);
        // The last bytes written, for the next write.
        if (n >= kKeep) {
            carry_.assign(bytes + n - kKeep, kKeep);
        } else {
            carry_.append(bytes, n);
            if (carry_.size() > kKeep) carry_.erase(0, carry_.size() - kKeep);
        }
    }

    std::size_t dialogue() const { return dialogue_; }
    // How many banners were written: a new one starts a dialogue anew.
    std::uint64_t banners() const { return banners_; }
    std::uint64_t written() const { return written_; }

   private:
    static constexpr std::size_t kKeep = 32;  // longer than every banner

    // Finds the banner that starts last in `text` and ends after its first
    // `from` bytes, and makes it the dialogue; false when there is none.
    // Candidates are found with memchr and compared byte by byte: a library
    // comparison would be traced by the fuzzer at every position.
    bool lastBanner(const char* text, std::size_t n, std::size_t from, std::size_t& at) {
        bool found = false;
        for (std::size_t d = 0; d < kDialogues; ++d) {
            const char* banner = kBounded[d].banner;
            const std::size_t length = std::strlen(banner);
            for (std::size_t i = 0; i + length <= n;) {
                const void* hit = std::memchr(text + i, banner[0], n - length + 1 - i);
                if (hit == nullptr) break;
                i = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
                std::size_t k = 1;
                while (k < length && text[i + k] == banner[k]) ++k;
                if (i + length <= from) k = 0;
                if (k == length && (!found || i >= at)) {
                    found = true;
                    at = i;
                    dialogue_ = d;
                }
                if (k == length) ++banners_;
                ++i;
            }
        }
        return found;
    }

    std::uint64_t written_ = 0;
    std::uint64_t banners_ = 0;
    std::string carry_;
    std::size_t dialogue_ = kMenu;
};

// Hands the script to the program one line at a time, and looks at each line
// before the program gets it.
class ScriptSource : public console::LineSource {
   public:
    ScriptSource(const char* data, std::size_t size, bool traced, const WatchingSink& sink)
        : data_(data), size_(size), traced_(traced), sink_(sink) {}

    bool readLine(std::string& line) override {
        if (pos_ >= size_ || lines_ >= kMostLines || sink_.written() > kMostOutput) return false;
        const char* start = data_ + pos_;
        const void* nl = std::memchr(start, '\n', size_ - pos_);
        const std::size_t length =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1 : size_ - pos_;
        const Bounded& bounded = kBounded[sink_.dialogue()];
        if (sink_.banners() != banners_) {
            banners_ = sink_.banners();
            inDialogue_ = 0;
        }
        ++inDialogue_;
        if ((bounded.longest != 0 && length > bounded.longest + 1) ||
            (bounded.refused != nullptr && refuses(start, length, bounded.refused)) ||
            (traced_ && bounded.mostTraced != 0 && inDialogue_ > bounded.mostTraced)) {
            pos_ = size_;
            return false;
        }
        pos_ += length;
        ++lines_;
        line.assign(start, length);
        console::LineAssembler::finish(line);
        return true;
    }

   private:
    // Whether a number written in the line (its digits, at most 18 of them
    // taken) is one `refused` refuses.
    bool refuses(const char* p, std::size_t n, bool (*refused)(long long, bool)) const {
        for (std::size_t i = 0; i < n;) {
            if (p[i] >= '0' && p[i] <= '9') {
                long long v = 0;
                int digits = 0;
                while (i < n && p[i] >= '0' && p[i] <= '9') {
                    if (digits++ < 18) v = v * 10 + (p[i] - '0');
                    ++i;
                }
                if (refused(v, traced_)) return true;
            } else {
                ++i;
            }
        }
        return false;
    }

    const char* data_;
    std::size_t size_;
    bool traced_;
    std::size_t pos_ = 0;
    int lines_ = 0;
    std::uint64_t banners_ = 0;
    int inDialogue_ = 0;  // lines read since the last banner
    const WatchingSink& sink_;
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
    bool write(std::string_view head, std::string_view rest) override {
        const std::string json = std::string(head) + std::string(rest);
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
    // the same input), bit 2 the quiz, bit 3 the events as JSON, bit 4 the
    // quiz's questions about whole runs; and the
    // output's: bit 6 colours, bit 7 GBK (texts written and files read),
    // which a digit or a line end in the first byte leaves off.
    const unsigned views = size > 0 ? data[0] : 0u;
    program::CommandLine line;
    line.trace = (views & 1u) != 0;
    line.step = line.trace && (views & 2u) != 0;
    line.quiz = line.trace && (views & 4u) != 0;
    line.wholeRuns = line.quiz && (views & 16u) != 0;
    static DiscardedEvents events;
    program::ViewPlace place;
    place.inputIsTerminal = true;  // the waits read their keys from the script
    program::installTeachingViews(line, place, (views & 8u) != 0 ? &events : nullptr);
    console::OutputOptions options;
    options.colours = (views & 64u) != 0;
    options.gbk = (views & 128u) != 0;
    console::InputOptions input;
    input.local = options.gbk ? console::Encoding::gbk : console::Encoding::utf8;
    auto sink = std::make_unique<WatchingSink>();
    // The searches are followed when any view is on: the text trace or the events.
    const bool followed = line.trace || (views & 8u) != 0;
    auto source = std::make_unique<ScriptSource>(bytes, scriptSize, followed, *sink);
    {
        console::ConsoleSession session(std::move(source), std::move(sink), options, input);
        program::runSession(session);
    }
    program::removeTeachingViews();
    return 0;
}
