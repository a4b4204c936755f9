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
    // The trace's own lines.
    kHeading,  // how stacks are written
    kStepHint,  // the keys of a step wait
    kNotShown,  // {1}: steps past the line budget
    kStepNumber,  // {1}. {2}: a numbered step of items 7 and 10
    kVerdictAt,  // {1}: the step, {2}: the verdict
    kMoreBelow,  // {1}: elements left out at the bottom of a stack
    kSeparator,  // between the parts of a list
    kComma,  // between the items of a list
    kBefore,  // {1}: a stack, {2}: it as the step finds it
    // The quiz.
    kAsk,  // {1}: the question
    kRight,  // a right answer
    kWrong,  // {1}: the right answer
    kShown,  // an empty reply: {1}, the answer
    kAskAgain,  // {1}: the ways of answering
    kScore,  // {1} right of {2} asked
    kNotAsked,  // {1}: steps past the most questions
    kNoMoreQuestions,  // {1}: the most questions a run asks
    // The ways of answering, as the quiz names them.
    kFormsNumber,
    kFormsCharacter,
    kFormsDigit,  // {1}: the base, {2}: its highest digit
    kFormsYesNo,
    kFormsRelation,
    kFormsPegs,
    kFormsPushSkip,
    kFormsColumn,  // {1}: the largest column
    kFormsWay,
    // The words a reply may be, separated by |, besides the symbols.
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
    // Items 1-6.
    kTitleCreate,
    kTitleShow,
    kTitlePush,  // {1}: the number
    kTitlePop,
    kTitleGetTop,
    kTitleClear,
    kGrow,  // {1} -> {2}, {3} copied
    kPushValue,  // {1}
    kPopValue,  // {1}
    kCleared,  // {1} dropped, {2} the capacity
    kAskPopValue,
    kWhyPopValue,  // {1}: the top
    // Items 7 and 10.
    kTitlePalindrome,  // {1}: the line
    kTitleBrackets,  // {1}: the line
    kReadPush,  // {1}: the character
    kComparedSame,  // {1} popped, {2} position, {3} expected
    kComparedDifferent,  // the same
    kPalindrome,
    kNotPalindrome,
    kLine,  // {1}: the line's characters
    kLineAt,  // {1}: the position marked
    kAskPopCharacter,
    kWhyPopCharacter,  // {1}: the top
    kPairPop,  // {1} read, {2} the top
    kTopNoPair,  // {1} the top
    kStackEmpty,
    kStrayPush,  // {1} read, {2}: kTopNoPair or kStackEmpty
    kCanMatch,
    kCannotMatch,  // {1} left on the stack
    kAskPairs,  // {1} read
    kWhyPairs,  // {1} read, {2} the top
    kWhyNoPair,  // {1} read, {2} the top
    kWhyEmptyStack,  // {1} read
    // Item 8.
    kTitleConvert,  // {1} the number, {2} from, {3} to
    kTerm,  // {1} digit, {2} value, {3} base, {4} power, {5} term, {6} sum
    kBuiltExactly,
    kAccumulated,  // {1} digit, {2} value, {3} previous, {4} base, {5} now
    kDivided,  // {1} dividend, {2} base, {3} quotient, {4} remainder, {5} digit (the digits follow)
    kDigitsOnAStack,  // before the divisions: how their digits are read
    kDigitsSoFar,  // {1} dividend, {2} base, {3} the digits so far (a stack, or none yet)
    kNoDigitsYet,
    kAskRemainder,  // {1} dividend, {2} base
    kWhyRemainder,  // {1} dividend, {2} quotient, {3} base, {4} remainder, {5} its digit
    // Item 9.
    kTitlePalindromeNumber,  // {1}
    kBasePalindrome,  // {1} base, {2} digits
    kBaseNotPalindrome,  // {1} base, {2} digits
    // Item 11.
    kTitleHanoiOne,  // {1} disks
    kTitleHanoi,  // {1} disks
    kRecursionStack,
    kPeg,  // {1} the peg, {2} its disks from the bottom
    kOpenCalls,  // {1} the calls
    kAskHanoiMove,  // {1} the disk
    kWhyHanoi,  // {1}-{4} the mover's call
    kWhyHanoiOne,  // {1}, {2}, {3}: the one-disk call
    kWhyHanoiFirst,  // {1} the outer call, {2} from, {3} to
    kWhyHanoiSecond,  // {1} the outer call, {2} from, {3} to
    // Item 12.
    kTitleExpression,  // {1} the line
    kTableStep,
    kTableOpter,
    kTableOpval,
    kTableRead,
    kTableAction,
    kPushOperand,  // {1}
    kOperandBecomes,  // {1} -> {2}
    kLineEndAsHash,
    kPushOperator,  // {1}
    kPairRemoved,
    kEndPairRemoved,
    kReduce,  // {1} {2} {3} = {4}
    kNoticeAgain,
    kValue,  // {1}
    kAskRelation,  // {1} the top, {2} read
    kWhyPairParen,
    kWhyEnd,
    kWhyOpen,  // {1} the top
    kWhyAfterOpen,  // {1} read
    kWhyAfterStart,  // {1} read
    kWhyClose,  // {1} the top
    kWhyEndReduce,  // {1} the top
    kWhyHigher,  // {1} the top, {2} read
    kWhyNotHigher,  // {1} the top, {2} read
    // Item 13.
    kTitleKnapsack,  // {1} the volume
    kItem,  // {1} the index, {2} the volume
    kPushVolume,  // {1} the item, {2} the volume held
    kSkipItem,  // {1} the item, {2} its volume, {3} held, {4} the backpack
    kPopVolume,  // {1} the item, {2} the volume held
    kSolutionFound,  // {1}
    kItems,  // {1} the items
    kBackpack,  // {1} held, {2} the backpack, {3} the stack
    kAskPushOrSkip,  // {1} the item, {2} held, {3} the backpack
    kWhyFits,  // {1} held, {2} the volume, {3} the sum, {4} the backpack, {5} the item
    kWhyTooBig,  // the same
    // Item 14.
    kTitleQueens,  // {1} N, {2} the search
    kSearchRecursive,
    kSearchStack,
    kQueensNote,
    kQueensTooLarge,
    kAttacked,  // {1} row, {2} columns
    kRowPush,  // {1} row, {2} column
    kPushColumn,  // {1} column
    kBackPop,  // {1} column, {2} row
    kNoneLeftPop,  // {1} column, {2} row
    kBoardLegend,
    kAskColumn,  // {1} row, {2} N, {3} the first column tried
    kSameColumn,
    kDiagonal,
    kWhyAttackedBy,  // {1} column, {2} the queen's row, {3} kSameColumn or kDiagonal
    kWhyAttackedColumns,  // {1} the first column, {2} the last
    kWhyTriedBefore,  // {1} column, {2} the column the row goes on from
    kWhyFreeLater,  // {1} column
    kWhyColumn,  // {1} the column
    kWhyColumnFrom,  // {1} the column, {2} the column the row goes on from
    // Item 15.
    kTitleMaze,
    kStartAt,  // {1} cell
    kWayRight,
    kWayDown,
    kWayLeft,
    kWayUp,
    kWentTo,  // {1} way, {2} cell
    kDeadEnd,  // {1} cell
    kGoalReached,  // {1} cell
    kRoadCell,  // {1} number, {2} cell
    kMazeLegend,
    kAskWay,  // {1} cell
    kWhyWayOrder,  // the rule, when a way is open
    kWhyDeadEnd,  // the rule, when none is
    kWayWall,  // {1} way
    kWayVisited,  // {1} way
    kWayOutside,  // {1} way
    kWayOpen,  // {1} way, {2} the cell it leads to

    kCount
};

constexpr std::size_t kWordCount = static_cast<std::size_t>(Word::kCount);

// One language's words, indexed by Word.
using WordTable = std::array<const char*, kWordCount>;

// A table from its entries; a Word without one stays null.
WordTable wordTable(std::initializer_list<std::pair<Word, const char*>> entries);

// Each language's table (words_english.cpp, words_chinese.cpp).
const WordTable& englishWords();
const WordTable& chineseWords();
const WordTable& wordsOf(console::Language language);

// The text of `word` in `language`, or in the menu's language (a word a
// table lacks in English).
const char* text(Word word, console::Language language);
const char* text(Word word);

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
inline std::string say(Word word) {
    return text(word);
}
template <typename... Values>
std::string say(Word word, const Values&... values) {
    const std::string texts[] = {valueText(values)...};
    return fill(text(word), texts, sizeof...(values));
}
// The same in a given language (the events' titles are English).
template <typename... Values>
std::string sayIn(console::Language language, Word word, const Values&... values) {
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
template <typename... Values>
Title title(Word word, const Values&... values) {
    return {sayIn(console::Language::kEnglish, word, values...), say(word, values...)};
}

}  // namespace teaching
