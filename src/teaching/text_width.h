// Columns of text on a terminal, for trace lines that must fit the window:
// the width of text as a terminal draws it, lines broken to a width, and a
// stack shortened to a width from its bottom end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace teaching {

// The columns `text` takes: in GBK every byte takes one column (a
// two-byte character takes two); in UTF-8 a wide East Asian character takes
// two, any other character or stray byte one. No tabs or line ends.
int displayWidth(const std::string& text, bool gbk);

// `text` broken into lines of at most `width` columns: at blanks where it
// can, inside a word only when the word alone is wider. Never splits a
// character. Empty text gives one empty line.
std::vector<std::string> wrapText(const std::string& text, int width, bool gbk);

// Elements from the bottom to the top in square brackets, separated by
// blanks: "[3 7 2]", "[]". When they do not fit `width` columns, the ones
// that do not fit from the bottom are counted instead: "[... (41 more) 59 60]";
// at least the top element is shown. `element(i)` is element i from the
// bottom's text; only the elements shown are asked for.
template <typename Element>
std::string fitStack(std::size_t size, const Element& element, int width, bool gbk) {
    std::vector<std::string> shown;
    int used = 2;  // the brackets
    // The whole stack, when it fits.
    for (std::size_t k = size; k > 0 && used <= width; --k) {
        shown.push_back(element(k - 1));
        used += displayWidth(shown.back(), gbk) + (k < size ? 1 : 0);
    }
    if (used <= width) {
        std::string all = "[";
        for (std::size_t k = shown.size(); k > 0; --k) {
            all += shown[k - 1];
            if (k > 1) all += ' ';
        }
        return all + "]";
    }
    shown.clear();
    used = 2;
    std::size_t i = size;
    while (i > 0) {
        std::string text = element(i - 1);
        const int w = displayWidth(text, gbk) + (shown.empty() ? 0 : 1);
        // Room must stay for the count of what is left below, when anything is.
        const int below = i > 1 ? static_cast<int>(std::to_string(i - 1).size()) + 12 : 0;
        if (!shown.empty() && used + w + below > width) break;
        used += w;
        shown.push_back(std::move(text));
        --i;
    }
    std::string result = "[";
    if (i > 0) result += "... (" + std::to_string(i) + " more)" + (shown.empty() ? "" : " ");
    for (std::size_t k = shown.size(); k > 0; --k) {
        result += shown[k - 1];
        if (k > 1) result += ' ';
    }
    result += ']';
    return result;
}

}  // namespace teaching
