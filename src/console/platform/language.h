// The languages the program speaks, one row each of the table of languages.
// The menu has two of them, Chinese and English, switched by choice 0; a
// language's words are its table in each place that has words (the teaching
// floor, each demonstration), and a word its tables lack is said in English.
#pragma once

#include <cstddef>

namespace console {

enum class Language { kChinese, kEnglish };

// One row of the table of languages.
struct LanguageRow {
    Language language;
    // Its tag for a page (BCP 47): "zh", "en".
    const char* tag;
    // Whether every place has every word in it (the tests hold a complete
    // language to that); the others fall back to English word by word.
    bool complete;
};

// The table of languages, in the order of `Language`.
inline constexpr LanguageRow kLanguageTable[] = {
    {Language::kChinese, "zh", true},
    {Language::kEnglish, "en", true},
};
inline constexpr std::size_t kLanguageCount = sizeof kLanguageTable / sizeof kLanguageTable[0];

constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (static_cast<std::size_t>(kLanguageTable[i].language) != i) return false;
    return true;
}
static_assert(rowsInOrder(), "a row for each language, in the order of Language");

// Every language, for what goes through them all (the quiz's answers in any
// language's words).
struct Languages {
    struct Iterator {
        std::size_t i;
        Language operator*() const { return kLanguageTable[i].language; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i != other.i; }
    };
    Iterator begin() const { return {0}; }
    Iterator end() const { return {kLanguageCount}; }
};
inline constexpr Languages kLanguages{};

// The language's row of the table.
constexpr const LanguageRow& rowOf(Language language) {
    return kLanguageTable[static_cast<std::size_t>(language)];
}

// The language's tag for a page: "zh", "en".
constexpr const char* languageTag(Language language) {
    return rowOf(language).tag;
}

}  // namespace console
