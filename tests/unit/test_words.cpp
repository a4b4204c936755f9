// The teaching floor's words: every word in every language's table, each
// with the places its English words have, filled in order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "teaching/words.h"

namespace {

using teaching::Word;

// The numbered places {k} in `words`.
std::set<int> places(const char* words) {
    std::set<int> found;
    for (const char* p = words; *p != '\0'; ++p)
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') found.insert(p[1] - '0');
    return found;
}

TEST(Words, EveryLanguageHasEveryWord) {
    for (const console::Language language : console::kLanguages)
        for (std::size_t i = 0; i < teaching::kWordCount; ++i)
            EXPECT_NE(nullptr, teaching::wordsOf(language)[i]) << "word " << i;
}

TEST(Words, EveryLanguageHasTheSamePlaces) {
    for (const console::Language language : console::kLanguages) {
        const teaching::WordTable& table = teaching::wordsOf(language);
        for (std::size_t i = 0; i < teaching::kWordCount; ++i) {
            if (table[i] == nullptr) continue;
            EXPECT_EQ(places(teaching::englishWords()[i]), places(table[i])) << "word " << i;
        }
    }
}

TEST(Words, PlacesAreFilledInOrder) {
    const std::string values[] = {"a", "bb", "ccc"};
    const struct {
        const char* pattern;
        const char* filled;
    } kCases[] = {
        {"", ""},
        {"plain", "plain"},
        {"{1}", "a"},
        {"x {2} y {1} z", "x bb y a z"},
        {"{3}{3}", "cccccc"},
        {"{4} missing", " missing"},  // no fourth value: nothing
        {"{0} {x} {", "{0} {x} {"},   // no place
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.filled, teaching::fill(c.pattern, values, 3)) << c.pattern;
}

TEST(Words, TitlesAreEnglishWhateverTheMenuAndShownInItsLanguage) {
    const console::Language before = console::menuLanguage();
    for (const console::Language language : console::kLanguages) {
        console::setMenuLanguage(language);
        const teaching::Title hanoi = teaching::title(Word::kTitleHanoi, 3);
        EXPECT_EQ("hanoi 3 disks", hanoi.english);
        EXPECT_EQ(language == console::Language::kChinese ? "汉诺塔 3 个盘" : "hanoi 3 disks",
                  hanoi.shown);
        EXPECT_EQ("push -7", teaching::title(Word::kTitlePush, -7).english);
    }
    console::setMenuLanguage(before);
}

}  // namespace
