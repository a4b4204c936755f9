// Trace mode (sqstack --trace): the demonstrations show their stacks at work,
// step by step. A dialogue makes one Trace for each run and hands small
// observers to the computing cores; the cores never print and never look at
// the mode. Each trace line stands on its own line, starts with "\t  | " and
// is drawn in its own colour (black on purple).
#pragma once

#include <iterator>
#include <string>

namespace console {

// Turned on once, by main, for the whole run (tests may switch it).
void setTraceMode(bool on);

// The trace of one run of a demonstration. When trace mode is off it is
// inert: every call does nothing. At most kLineLimit lines are shown; steps
// past them are only counted, and finish() reports their number.
class Trace {
   public:
    static constexpr int kLineLimit = 400;

    Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool on() const { return on_; }
    // Whether the line of a step would be shown now.
    bool showing() const { return on_ && !finished_ && lines_ < kLineLimit; }

    // One step: `describe()` (returning its text) is called and its line shown
    // while there is room; otherwise the step is only counted.
    template <typename Describe>
    void step(Describe&& describe) {
        if (showing())
            line(describe());
        else
            count(1);
    }
    // `n` steps that are not described (the caller saw showing() false).
    void count(long long n);
    // A line that is no step (a table heading, a note): shown while there is
    // room for it and one step after it, otherwise dropped without being
    // counted.
    void note(const std::string& text);
    // The output stands in the middle of a line (a prompt followed by the
    // user's entry): the next line shown starts with a line end.
    void afterEntry() { breakPending_ = on_; }
    // The traced work of the run is over: writes "... N more steps not shown"
    // when N steps were not shown. Later calls do nothing.
    void finish();

   private:
    void line(const std::string& text);

    bool on_;
    bool finished_ = false;
    bool breakPending_ = false;
    int lines_ = 0;
    long long hidden_ = 0;
};

// A byte as the trace shows it: printable ASCII as itself, the line end as
// \n, any other byte as \xhh.
std::string traceChar(char c);

// The most elements one trace line shows of a stack: a stack left huge by
// hostile input would otherwise make every line of the trace megabytes long.
constexpr long long kMostShownElements = 1000;

// Elements from the bottom (`first`) to the top, each written by `text`,
// separated by single spaces, in square brackets: "[3 7 2]", "[]". Of a stack
// of more than kMostShownElements, the top ones are shown after the number of
// the others: "[... (41000 more) 7 2]".
template <typename Iterator, typename Text>
std::string bracketed(const Iterator& first, const Iterator& last, const Text& text) {
    std::string result = "[";
    const long long size = std::distance(first, last);
    Iterator shown = first;
    if (size > kMostShownElements) {
        result += "... (" + std::to_string(size - kMostShownElements) + " more) ";
        shown = std::next(first, size - kMostShownElements);
    }
    for (Iterator it = shown; it != last; ++it) {
        if (it != shown) result += ' ';
        result += text(*it);
    }
    result += ']';
    return result;
}

// A whole stack (anything with begin() and end(), bottom first).
template <typename Stack, typename Text>
std::string stackText(const Stack& stack, const Text& text) {
    return bracketed(stack.begin(), stack.end(), text);
}

// Integers in decimal.
template <typename Stack>
std::string stackText(const Stack& stack) {
    return stackText(stack, [](const auto& v) { return std::to_string(v); });
}

}  // namespace console
