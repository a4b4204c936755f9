// The teaching floor's words: every word that the trace, the step hints, the
// quiz, its replies and scores and the runs' titles show. Each language has
// one table (words_english.cpp, words_chinese.cpp) that gives every Word its
// text, UTF-8, with numbered places {1} to {9} that say() fills with values.
// The seed's own dialogue texts are not here: they stay where they are.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "console/platform/language.h"

namespace teaching {

enum class Word {
    kHeading,          // how stacks are written
    kStepHint,         // the keys of a step wait
    kNotShown,         // {1}: steps past the line budget
    kMoreBelow,        // {1}: elements left out at the bottom of a stack
    kBefore,           // {1}: a stack, {2}: it as the step finds it
    kAsk,              // {1}: the question
    kRight,            // a right answer
    kWrong,            // {1}: the right answer
    kShown,            // an empty reply: {1}, the answer
    kAskAgain,         // {1}: the ways of answering
    kScore,            // {1} right of {2} asked
    kNotAsked,         // {1}: steps past the most questions
    kNoMoreQuestions,  // {1}: the most questions a run asks
    kFormsNumber,
    kFormsCharacter,
    kFormsDigit,  // {1}: the base, {2}: its highest digit
    kFormsYesNo,
    kFormsRelation,
    kFormsPegs,
    kFormsPushSkip,
    kFormsColumn,  // {1}: the largest column
    kFormsWay,
    kFormsSymbols,
    kRepliesYes,
    kRepliesNo,
    kRepliesPush,
    kRepliesReduce,
    kRepliesPair,
    kRepliesPushItem,
    kRepliesSkip,
    kRepliesRight,
    kRepliesDown,
    kRepliesLeft,
    kRepliesUp,
    kRepliesBack,
    kRepliesSpace,
    kRepliesTo,
    kRepliesFrom,
    kCodeRuns,    // {1}: a line's number, {2}: its code
    kCodeHolds,   // {1}: a line's number, {2}: its condition
    kCodeFails,   // {1}: a line's number, {2}: its condition
    kCodeGives,   // {1}: a line's number, {2}: what it computes, {3}: the value
    kCodeSoRuns,  // {1}: one of the four above, {2}: the line that follows, {3}: its code

    kCount
};

// The words of one place of the program (the teaching floor, a
// demonstration, what two demonstrations share): each language's table gives
// each of the place's words its text, UTF-8, with numbered places {1} to {9}
// that say() fills with values. A word that a language's table lacks, and
// every word of a language that has no table here, is said in English.
class WordBook {
   public:
    virtual ~WordBook() = default;
    // The place's name, for a message ("hanoi").
    virtual const char* name() const = 0;
    // How many words the place has.
    virtual std::size_t size() const = 0;
    // Word i in `language`'s table; null when the table lacks it.
    virtual const char* entry(std::size_t i, console::Language language) const = 0;

    // Word i as it is said in `language`: its table's, else English's, else
    // nothing.
    const char* text(std::size_t i, console::Language language) const;
    // The same in the menu's language.
    const char* text(std::size_t i) const;
};

// A place's words, indexed by its own enum `Key` (whose last value is
// kCount), given as each language's entries.
template <typename Key>
class Words final : public WordBook {
   public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Key::kCount);
    using Entries = std::initializer_list<std::pair<Key, const char*>>;

    Words(const char* place, std::initializer_list<std::pair<console::Language, Entries>> tables)
        : name_(place) {
        for (const auto& table : tables)
            for (const auto& entry : table.second)
                tables_[static_cast<std::size_t>(table.first)]
                       [static_cast<std::size_t>(entry.first)] = entry.second;
    }
    const char* name() const override { return name_; }
    std::size_t size() const override { return kSize; }
    const char* entry(std::size_t i, console::Language language) const override {
        return i < kSize ? tables_[static_cast<std::size_t>(language)][i] : nullptr;
    }

   private:
    const char* name_;
    std::array<std::array<const char*, kSize>, console::kLanguageCount> tables_{};
};

// The teaching floor's own words.
const WordBook& wordsOf(Word);

// The text of `word` in `language`, or in the menu's language. `word` is
// any place's word: its book is the place's `wordsOf(word)`.
template <typename Key>
const char* text(Key word, console::Language language) {
    return wordsOf(word).text(static_cast<std::size_t>(word), language);
}
template <typename Key>
const char* text(Key word) {
    return wordsOf(word).text(static_cast<std::size_t>(word));
}

// `pattern` with each place {k} replaced by the k-th of `values` (from 1).
std::string fill(const char* pattern, const std::string* values, std::size_t count);

inline std::string valueText(const std::string& v) {
    return v;
}
inline std::string valueText(const char* v) {
    return v;
}
inline std::string valueText(char v) {
    return std::string(1, v);
}
inline std::string valueText(int v) {
    return std::to_string(v);
}
inline std::string valueText(long long v) {
    return std::to_string(v);
}
inline std::string valueText(std::size_t v) {
    return std::to_string(v);
}

// `word` in the menu's language with its places filled by `values`.
template <typename Key, typename... Values>
std::string say(Key word, const Values&... values) {
    const std::string texts[] = {std::string(), valueText(values)...};
    return fill(text(word), texts + 1, sizeof...(values));
}
// The same in a given language (the events' titles are English).
template <typename Key, typename... Values>
std::string sayIn(console::Language language, Key word, const Values&... values) {
    const std::string texts[] = {std::string(), valueText(values)...};
    return fill(text(word, language), texts + 1, sizeof...(values));
}

// A run's title: its words in English, as the events keep them for every
// reader, and the same in the menu's language, as a page shows them.
struct Title {
    Title(std::string englishWords, std::string shownWords)
        : english(std::move(englishWords)), shown(std::move(shownWords)) {}
    // Words that are the same in every language.
    Title(const char* words) : english(words), shown(words) {}  // NOLINT: implicit on purpose

    std::string english;
    std::string shown;
};
template <typename Key, typename... Values>
Title title(Key word, const Values&... values) {
    return {sayIn(console::Language::kEnglish, word, values...), say(word, values...)};
}

}  // namespace teaching
