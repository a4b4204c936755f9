// The teaching floor's words: every word in every language's table, each
// with the places its English words have, filled in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "console/console.h"
#include "program/assignment_words.h"
#include "program/demonstrations.h"
#include "program/practice_words.h"
#include "puzzles/hanoi/hanoi_words.h"
#include "stack/stack_commands/stack_words.h"
#include "teaching/words.h"

namespace {

using teaching::Word;

// The numbered places {k} in `words`.
std::set<int> places(const char* words) {
    // A set drops order and repeats, so "{2} {1} {1}" and "{1} {2}" give the same result, {1, 2};
    // a translation may reorder or repeat its places.
    std::set<int> found;
    // Each && reads one character further only after the one before it matched, so the scan stops
    // at the terminating null even for a trailing "{". A place has one digit: "{12}" is not
    // counted.
    for (const char* p = words; *p != '\0'; ++p)
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') found.insert(p[1] - '0');
    return found;
}

// Every book of words: the teaching floor's, the program's own (the
// assignments', the practice's) and each demonstration's.
std::vector<const teaching::WordBook*> everyBook() {
    std::vector<const teaching::WordBook*> books = {
        &teaching::wordsOf(Word{}), &wordsOf(AssignmentWord{}), &wordsOf(PracticeWord{})};
    for (const teaching::Demonstration* demonstration : program::demonstrations())
        for (const teaching::WordBook* book : demonstration->words)
            if (std::find(books.begin(), books.end(), book) == books.end()) books.push_back(book);
    return books;
}

TEST(Words, EveryCompleteLanguageHasEveryWordOfEveryPlace) {
    // The teaching floor's, and the demonstrations' (four with the words of
    // their questions about whole runs).
    EXPECT_EQ(18u, everyBook().size());
    for (const console::LanguageRow& row : console::kLanguageTable) {
        if (!row.complete) continue;
        for (const teaching::WordBook* book : everyBook())
            for (std::size_t i = 0; i < book->size(); ++i)
                EXPECT_NE(nullptr, book->entry(i, row.language))
                    << row.tag << ": " << book->name() << " word " << i;
    }
}

TEST(Words, EveryLanguageHasTheSamePlacesAsEnglish) {
    for (const console::Language language : console::kLanguages)
        for (const teaching::WordBook* book : everyBook())
            for (std::size_t i = 0; i < book->size(); ++i) {
                const char* text = book->entry(i, language);
                if (text == nullptr) continue;
                EXPECT_EQ(places(book->entry(i, console::Language::kEnglish)), places(text))
                    << book->name() << " word " << i;
            }
}

// A place whose Chinese table is not complete: what it lacks is said in
// English; a word no table has is said as nothing.
enum class Sample { kBoth, kEnglishOnly, kNone, kCount };

TEST(Words, AWordALanguageLacksIsSaidInEnglish) {
    const teaching::Words<Sample> book(
        "sample", {{console::Language::kEnglish, {{Sample::kBoth, "both"}, {Sample::kEnglishOnly, "only"}}},
                   {console::Language::kChinese, {{Sample::kBoth, "两者"}}}});
    EXPECT_STREQ("两者", book.text(0, console::Language::kChinese));
    EXPECT_STREQ("only", book.text(1, console::Language::kChinese));
    EXPECT_EQ(nullptr, book.entry(1, console::Language::kChinese));
    EXPECT_STREQ("", book.text(2, console::Language::kChinese));
    EXPECT_STREQ("", book.text(2, console::Language::kEnglish));
}

TEST(Words, TheTableOfLanguagesHasEachLanguageOnceWithItsTag) {
    std::set<std::string> tags;
    for (const console::LanguageRow& row : console::kLanguageTable) {
        EXPECT_EQ(row.tag, std::string(console::languageTag(row.language)));
        EXPECT_TRUE(tags.insert(row.tag).second) << row.tag;
    }
    // The menus' two, both complete; any other may come and be incomplete.
    EXPECT_EQ(1u, tags.count("zh"));
    EXPECT_EQ(1u, tags.count("en"));
    EXPECT_TRUE(console::kLanguageTable[static_cast<int>(console::Language::kChinese)].complete);
    EXPECT_TRUE(console::kLanguageTable[static_cast<int>(console::Language::kEnglish)].complete);
}

TEST(Words, PlacesAreFilledInOrder) {
    // The lengths differ, so a swapped or dropped value shows in the result.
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
    // The 3 must match the length of values; it makes {4} the first place without a value.
    for (const auto& c : kCases)
        EXPECT_EQ(c.filled, teaching::fill(c.pattern, values, 3)) << c.pattern;
}

TEST(Words, TitlesAreEnglishWhateverTheMenuAndShownInItsLanguage) {
    const console::Language before = console::menuLanguage();
    for (const console::Language language : console::kLanguages) {
        console::setMenuLanguage(language);
        const teaching::Title hanoi = teaching::title(HanoiWord::kTitleHanoi, 3);
        EXPECT_EQ("hanoi 3 disks", hanoi.english);
        EXPECT_EQ(language == console::Language::kChinese ? "汉诺塔 3 个盘" : "hanoi 3 disks",
                  hanoi.shown);
        EXPECT_EQ("push -7", teaching::title(StackWord::kTitlePush, -7).english);
    }
    console::setMenuLanguage(before);
}

}  // namespace
