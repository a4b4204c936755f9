#include "teaching/picture.h"

#include "teaching/text_width.h"
#include "teaching/words.h"

namespace teaching {

std::string labelled(const Visit& visit, const std::string& label, const Shot& shown) {
    const int width = visit.screen().lineWidth();
    const int left = width - displayWidth(label);
    return label +
           shown.fitted(left >= kLeastStackColumns ? left : width - Screen::kContinuationIndent);
}

std::string stackPicture(const Visit& visit, const char* name, const Shot& shown) {
    return labelled(visit, say(Word::kBefore, name, ""), shown);
}

std::vector<std::string> markedLine(const Visit& visit, const std::string& lead, std::size_t count,
                                    const std::function<std::string(std::size_t)>& piece,
                                    std::size_t index, const std::string& mark) {
    // Room for the pieces, each with its blank, and for the marks of the
    // pieces left out.
    const int room = visit.screen().lineWidth() - displayWidth(lead) - 8;
    std::vector<std::string> texts;  // the pieces shown, from `first`
    std::size_t first = index;
    std::size_t last = index + 1;
    if (count == 0) {
        first = last = 0;
    } else {
        // The piece marked, then one more on the left and one on the right
        // in turn, while they fit; once a side has none left, the other
        // side's. (Widening in this order keeps as many on each side as
        // narrowing the whole line from its longer side would.)
        std::vector<std::string> left;   // first - 1, first - 2, ...
        std::vector<std::string> right;  // index, index + 1, ...
        right.push_back(piece(index));
        int used = displayWidth(right.back()) + 1;
        bool leftTurn = true;
        for (;;) {
            const bool canLeft = first > 0;
            const bool canRight = last < count;
            if (!canLeft && !canRight) break;
            const bool takeLeft = canLeft && (leftTurn || !canRight);
            std::string text = piece(takeLeft ? first - 1 : last);
            const int w = displayWidth(text) + 1;
            if (used + w > room) break;
            used += w;
            if (takeLeft) {
                --first;
                left.push_back(std::move(text));
            } else {
                ++last;
                right.push_back(std::move(text));
            }
            leftTurn = !leftTurn;
        }
        texts.assign(left.rbegin(), left.rend());
        texts.insert(texts.end(), right.begin(), right.end());
    }
    std::string text = lead + (first > 0 ? "... " : "");
    int at = displayWidth(text);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (first + k == index) at = displayWidth(text);
        text += texts[k] + (k + 1 < texts.size() ? " " : "");
    }
    if (last < count) text += " ...";
    return {text, std::string(static_cast<std::size_t>(at), ' ') + "^ " + mark};
}

}  // namespace teaching
