// Columns of text on a terminal, for trace lines that must fit the window:
// the width of text as a terminal draws it, and a stack shortened to a
// width from its bottom end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace teaching {

// The columns `text` takes: in GBK every byte takes one column (a
// two-byte character takes two); in UTF-8 a wide East Asian character takes
// two, any other character or stray byte one. No tabs or line ends.
int displayWidth(const std::string& text, bool gbk);

// Elements from the bottom to the top in square brackets, separated by
// blanks: "[3 7 2]", "[]". When they do not fit `width` columns, the ones
// that do not fit from the bottom are counted instead: "[... (41 more) 59 60]";
// at least the top element is shown. `element(i)` is element i from the
// bottom's text; only the elements shown are asked for. `below(k)` gives the
// words for k elements left out ("... (k more)"), which are as wide for
// every k as its digits make them.
template <typename Element, typename Below>
std::string fitStack(std::size_t size, const Element& element, int width, bool gbk,
                     const Below& below) {
    // The elements from the top down, as far as they are asked for; each is
    // asked for once.
    std::vector<std::string> shown;
    std::vector<int> widths;
    int used = 2;  // the brackets
    for (std::size_t k = size; k > 0 && (used <= width || shown.empty()); --k) {
        shown.push_back(element(k - 1));
        widths.push_back(displayWidth(shown.back(), gbk));
        used += widths.back() + (k < size ? 1 : 0);
    }
    std::size_t kept = shown.size();
    std::size_t left = 0;  // elements left out at the bottom
    if (used > width) {
        // Not all fit: from the top, as many as leave room for the count of
        // those left out below (at least the top one). The count's words are
        // as wide as those for 0 and the count's further digits.
        const int belowWidth = displayWidth(below(0), gbk) - 1;
        used = 2;
        kept = 0;
        while (kept < shown.size()) {
            const std::size_t i = size - kept;  // this element is number i from the bottom
            const int w = widths[kept] + (kept == 0 ? 0 : 1);
            const int room =
                i > 1 ? belowWidth + static_cast<int>(std::to_string(i - 1).size()) + 1 : 0;
            if (kept > 0 && used + w + room > width) break;
            used += w;
            ++kept;
        }
        left = size - kept;
    }
    std::string result = "[";
    if (left > 0) result += below(left) + (kept == 0 ? "" : " ");
    for (std::size_t k = kept; k > 0; --k) {
        result += shown[k - 1];
        if (k > 1) result += ' ';
    }
    result += ']';
    return result;
}

// The same, the elements left out counted in English: "... (k more)".
template <typename Element>
std::string fitStack(std::size_t size, const Element& element, int width, bool gbk) {
    return fitStack(size, element, width, gbk,
                    [](std::size_t k) { return "... (" + std::to_string(k) + " more)"; });
}

}  // namespace teaching
