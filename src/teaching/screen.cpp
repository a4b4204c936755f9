#include "teaching/screen.h"

#include <cstddef>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/platform/start_up.h"
#include "teaching/text_width.h"
#include "teaching/words.h"

namespace teaching {

namespace {

// Continuation lines of a step are indented by two more blanks.
constexpr int kContinuationIndent = 2;

// The line in the trace's colour from its bar on: the tab before it and the
// line end after it in the normal colour, so that neither the indent nor a
// line that scrolls in takes the trace's background.
void write(console::Output& output, const std::string& utf8, int indent) {
    output << "\t";
    setTraceColour();
    output << "  | " << std::string(static_cast<std::size_t>(indent), ' ')
           << (output.gbk() ? console::utf8ToGbk(utf8) : utf8);
    setWhiteon5f();
    output << console::endl;
}

}  // namespace

void Screen::show(const std::string& text, const std::string& mark) {
    console::Output& output = console::out();
    if (breakPending_) {
        output << "\n";
        breakPending_ = false;
    }
    if (!headed_) {
        // The heading goes before the mark, so that the mark is on the step's
        // own line.
        headed_ = true;
        write(output, teaching::text(Word::kHeading), 0);
    }
    if (!mark.empty()) output.write(mark.data(), mark.size());
    const std::vector<std::string> first = wrapText(text, kLineWidth, false);
    write(output, first[0], 0);
    if (first.size() == 1) return;
    // What did not fit the first line, wrapped to the narrower continuation.
    std::string rest;
    for (std::size_t i = 1; i < first.size(); ++i) rest += (i > 1 ? " " : "") + first[i];
    for (const std::string& line : wrapText(rest, kLineWidth - kContinuationIndent, false))
        write(output, line, kContinuationIndent);
}

}  // namespace teaching
