// The trace's lines on the console: each line in the trace's colour after a
// tab and "  | ", wrapped to the window, the visit's heading before its
// first line. Lines are UTF-8; the screen writes them in the output's
// encoding. The screen is 80 columns wide, or the window's width when it is
// wider (up to 160); a line leaves the last column free on a console that
// goes to the next row once a row's last column is written (Windows').
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace teaching {

class Screen {
   public:
    // The columns of a line's words in an 80-column window: a line starts
    // with a tab (8 columns) and "  | ".
    static constexpr int kLineWidth = 80 - 8 - 4;
    // The widest window the trace uses.
    static constexpr int kWidestWindow = 160;
    // A word cut at a line's end (a number wider than the line) ends with it.
    static constexpr const char* kContinued = "\\";
    // Continuation lines of a step are indented by two more blanks.
    static constexpr int kContinuationIndent = 2;

    // Takes the window's width from the platform (at the start of a visit).
    Screen();

    // The columns of a line's words on this screen.
    int lineWidth() const { return lineWidth_; }

    // Writes one line, wrapped: at blanks, with continuation lines indented;
    // a word wider than a line is cut at the line's end, with kContinued. A
    // lone "?" never ends a line. What follows `whole` (a stack at the line's
    // end) starts a continuation line when it does not fit the rest of its
    // line but fits a continuation line. The visit's heading comes first;
    // `mark`, when not empty, right before the line.
    void show(const std::string& text, const std::string& mark = "",
              std::size_t whole = std::string::npos);
    // A line of code (--code), dimmed: "  7 │ " and the code, wrapped to the
    // screen's lines (continuation lines with no number). `marked`: the line
    // a step ran, in a whole listing: lit, and ">" before its number.
    void showCode(int number, const std::string& code, bool marked = false);
    // The columns of a line of code after its number and bar: the bar is
    // counted two columns wide, as a GBK terminal draws it.
    int codeWidth() const { return lineWidth_ + 4 - kCodePrefixColumns; }
    // "NNN │ ": the number in three columns, a blank, the bar (two columns
    // at most) and a blank.
    static constexpr int kCodePrefixColumns = 7;
    // The bar between a line's number and its code.
    static constexpr const char* kCodeBar = "│";

    // The output stands in the middle of a line: the next line shown starts
    // with a line end.
    void breakLine() { breakPending_ = true; }
    // Whether the keys of a step wait were explained in this visit.
    bool hinted() const { return hinted_; }
    void setHinted(bool hinted) { hinted_ = hinted; }

   private:
    // What goes before a visit's first line: the line end the output
    // waits for, the heading.
    void begin();

    int lineWidth_;
    bool breakPending_ = false;
    bool headed_ = false;
    bool hinted_ = false;
};

// `text` broken into lines of at most `width` columns (the first) and
// `width` - `indent` (the rest), as Screen::show breaks them, without the
// indent; the text from `whole` on kept on one line when it fits one.
std::vector<std::string> wrapLine(const std::string& text, int width, int indent,
                                  std::size_t whole = std::string::npos);

}  // namespace teaching
