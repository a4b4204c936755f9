// The trace's lines on the console: each line in the trace's colour after a
// tab and "  | ", wrapped to the window, the visit's heading before its
// first line. Lines are UTF-8; the screen writes them in the output's
// encoding.
#pragma once

#include <string>

namespace teaching {

class Screen {
   public:
    // A trace line starts with a tab (8 columns) and "  | "; the window has 80.
    static constexpr int kLineWidth = 80 - 8 - 4;

    // Writes one line (wrapped, its continuation lines indented), with the
    // visit's heading first; `mark`, when not empty, right before the line.
    void show(const std::string& text, const std::string& mark = "");
    // The output stands in the middle of a line: the next line shown starts
    // with a line end.
    void breakLine() { breakPending_ = true; }
    // Whether the keys of a step wait were explained in this visit.
    bool hinted() const { return hinted_; }
    void setHinted(bool hinted) { hinted_ = hinted; }

   private:
    bool breakPending_ = false;
    bool headed_ = false;
    bool hinted_ = false;
};

}  // namespace teaching
