// The languages the program speaks: the menu's two, switched by choice 0.
#pragma once

namespace console {

enum class Language { kChinese, kEnglish };

// Every language, for what goes through them all (the words' tables, the
// quiz's answers in any language's words).
inline constexpr Language kLanguages[] = {Language::kChinese, Language::kEnglish};

// The language's tag for a page (BCP 47): "zh", "en".
constexpr const char* languageTag(Language language) {
    switch (language) {
        case Language::kChinese:
            return "zh";
        case Language::kEnglish:
            break;
    }
    return "en";
}

}  // namespace console
