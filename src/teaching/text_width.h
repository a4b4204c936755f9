// Columns of text on a terminal, for trace lines that must fit the window:
// the width of text as a terminal draws it, and a stack shortened to a
// width from its bottom end.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teaching {

// The columns UTF-8 `text` takes: a wide East Asian character two, any
// other character or stray byte one. No tabs or line ends. (The trace's
// lines are UTF-8 until the output writes them.)
int displayWidth(std::string_view text);

// The words for the elements of a stack left out at its bottom: `before`,
// their count, `after` ("... (" 41 " more)"). They are as wide for every
// count as its digits make them.
struct LeftOut {
    std::string_view before;
    std::string_view after;
};

// What fitting a stack keeps from one fit to the next: the texts of the
// elements asked for and their sizes, so that a line made again and again
// allocates nothing.
struct StackFit {
    std::string texts;  // the elements asked for, from the top down
    std::vector<std::pair<std::size_t, int>> sizes;  // each one's bytes and columns
    // The words of the count as found in `pattern` ("... ({1} more)").
    const char* pattern = nullptr;
    LeftOut below;
    // The words of the last line before its stack, and their columns.
    std::string words;
    int wordsWidth = 0;
};

// Elements from the bottom to the top in square brackets, separated by
// blanks: "[3 7 2]", "[]", appended to `out`. When they do not fit `width`
// columns, the ones that do not fit from the bottom are counted instead:
// "[... (41 more) 59 60]"; at least the top element is shown.
// `element(text, i)` appends element i from the bottom's text to `text`;
// only the elements from the top down as far as a line can show them are
// asked for, each once.
template <typename Element>
void appendFittedStack(std::string& out, StackFit& fit, std::size_t size, const Element& element,
                       int width, LeftOut below) {
    fit.texts.clear();
    fit.sizes.clear();
    int used = 2;  // the brackets
    for (std::size_t k = size; k > 0 && (used <= width || fit.sizes.empty()); --k) {
        const std::size_t at = fit.texts.size();
        element(fit.texts, k - 1);
        const int w = displayWidth(std::string_view(fit.texts).substr(at));
        fit.sizes.emplace_back(fit.texts.size() - at, w);
        used += w + (k < size ? 1 : 0);
    }
    std::size_t kept = fit.sizes.size();
    std::size_t left = 0;  // elements left out at the bottom
    if (used > width) {
        // Not all fit: from the top, as many as leave room for the count of
        // those left out below (at least the top one) and a blank.
        const int belowWidth = displayWidth(below.before) + displayWidth(below.after);
        used = 2;
        kept = 0;
        while (kept < fit.sizes.size()) {
            const std::size_t i = size - kept;  // this element is number i from the bottom
            const int w = fit.sizes[kept].second + (kept == 0 ? 0 : 1);
            int room = 0;
            if (i > 1) {
                int digits = 1;
                for (std::size_t rest = (i - 1) / 10; rest > 0; rest /= 10) ++digits;
                room = belowWidth + digits + 1;
            }
            if (kept > 0 && used + w + room > width) break;
            used += w;
            ++kept;
        }
        left = size - kept;
    }
    out += '[';
    if (left > 0) {
        out += below.before;
        char digits[24];
        out.append(digits, static_cast<std::size_t>(
                               std::to_chars(digits, digits + sizeof digits, left).ptr - digits));
        out += below.after;
        if (kept > 0) out += ' ';
    }
    // The kept texts are the first `kept` from the top down: written from
    // the last of them back.
    std::size_t end = 0;
    for (std::size_t k = 0; k < kept; ++k) end += fit.sizes[k].first;
    for (std::size_t k = kept; k > 0; --k) {
        const std::size_t length = fit.sizes[k - 1].first;
        end -= length;
        out.append(fit.texts, end, length);
        if (k > 1) out += ' ';
    }
    out += ']';
}

}  // namespace teaching
