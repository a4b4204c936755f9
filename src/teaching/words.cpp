/*
 * Looks a word up in its language's table, then in the English one, and puts values into the
 * numbered places of such a text.
 */
#include "teaching/words.h"

#include "console/console.h"

namespace teaching {

WordTable wordTable(std::initializer_list<std::pair<Word, const char*>> entries) {
    // The braces make every entry null at first, which text() relies on to notice a missing word;
    // of two entries for one word the later wins.
    WordTable table{};
    for (const auto& entry : entries) table[static_cast<std::size_t>(entry.first)] = entry.second;
    return table;
}

const WordTable& wordsOf(console::Language language) {
    switch (language) {
        case console::Language::kChinese:
            return chineseWords();
        case console::Language::kEnglish:
            break;
    }
    return englishWords();
}

const char* text(Word word, console::Language language) {
    const auto index = static_cast<std::size_t>(word);
    const char* found = wordsOf(language)[index];
    if (found == nullptr) found = englishWords()[index];
    return found != nullptr ? found : "";
}

const char* text(Word word) {
    return text(word, console::menuLanguage());
}

std::string fill(const char* pattern, const std::string* values, std::size_t count) {
    std::string result;
    const char* text = pattern;  // the start of the words not yet copied
    for (const char* p = pattern; *p != '\0'; ++p) {
        // Other braces are copied as they stand, while a place beyond `count` vanishes: "{1}-{3}"
        // with the single value "7" gives "7-". Values go straight to the result, so a "{1}"
        // inside one is not filled.
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
            result.append(text, static_cast<std::size_t>(p - text));
            const auto k = static_cast<std::size_t>(p[1] - '1');
            if (k < count) result += values[k];
            p += 2;
            text = p + 1;
        }
    }
    return result.append(text);
}

}  // namespace teaching
