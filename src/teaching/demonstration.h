// What the program knows of a demonstration as a whole: a descriptor that
// each demonstration's folder gives (its `descriptor.cpp`) and that the
// program reads instead of listing the demonstrations again: the menu's
// dispatch, the report's columns, the page's entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "teaching/code.h"
#include "teaching/question.h"
#include "teaching/random.h"
#include "teaching/words.h"

namespace teaching {

// A rule that decides steps (an explanation id), and its words in each
// language, in a book of its demonstration's.
struct Rule {
    const char* id;
    const WordBook* book;
    std::size_t word;

    const char* words(console::Language language) const { return book->text(word, language); }
};
template <typename Key>
Rule rule(const char* id, Key word) {
    return {id, &wordsOf(word), static_cast<std::size_t>(word)};
}

// A kind of question a demonstration asks about its steps.
struct QuestionKind {
    // The kind's short fixed name, as questions and answers carry it
    // ("relation").
    const char* name;
    // The form its answers take.
    AnswerForm form;
    // The rules that decide its steps: the explanation ids its answers
    // name ("pushed-after-open-parenthesis"), with their words.
    std::vector<Rule> rules;
};

// One choice of the menus that runs the demonstration.
struct MenuChoice {
    // The number typed at "Please choose:".
    int number;
    // The dialogue the choice runs.
    void (*run)();
    // Its cell in each of the two menus, as the menu's row shows it, number
    // and all ("12. 表达式求值", "12.Expression Values").
    const char* chineseCell;
    const char* englishCell;
};

// One exercise of an assignment: what a student would type into the
// demonstration for one of its runs.
struct Exercise {
    // The lines typed, in order, after the item is chosen.
    std::vector<std::string> lines;
    // How many of each run's questions are asked, spread over the run by
    // the exercise's seed; 0: every one, up to the assignment's most.
    int asked = 0;
    // With `asked`: how many questions each of the exercise's runs would
    // ask (item 14 makes two runs, the others one).
    std::vector<long long> candidates;
    // The data the demonstration runs on instead of its fixed ones (items
    // 13 and 15): `use(true)` puts them in place, `use(false)` takes them
    // away. Empty for the others.
    std::function<void(bool)> use;
    // The runs its lines make, where the questions about the last run are
    // about the exercise as a whole (the stack commands); 0 for the others.
    std::size_t runs = 0;
};

// How an assignment gives a demonstration its exercises.
struct Assignable {
    // The item's name in an assignment's `items` ("12", or "1-6").
    const char* name;
    // One exercise at `level` (1-3), the `run`-th of its item (from 1).
    Exercise (*exercise)(Random& random, int level, int run);
    // The runs an item makes when the assignment does not say.
    int runs;
    // Whether the item runs once when it is chosen (8, 13, 14, 15), so that
    // each exercise is a visit of its own; otherwise one visit holds all of
    // its exercises and then `leave`.
    bool oncePerChoice;
    // The lines that leave the item after its exercises ("0").
    std::vector<std::string> leave;
    // Whether the exercise's lines hold the menu's choices themselves (the
    // stack commands, each a choice of its own).
    bool choosesItself = false;
};

struct Demonstration {
    // A short fixed name: its folder's ("expression").
    const char* name;
    // Its title in a language (the menu's words for it).
    const char* (*title)(console::Language language);
    // The menu choices that run it, in order (items 1-6 are one
    // demonstration of six choices).
    std::vector<MenuChoice> choices;
    // What one of its runs is, in English ("one typed expression").
    const char* run;
    // The kinds of question its quiz asks, none for a demonstration the
    // quiz does not ask about.
    std::vector<QuestionKind> kinds;
    // The books of its words: its own, and what it shares with another.
    std::vector<const WordBook*> words;
    // Its entry of the web page's panel: web/items/<page>.js.
    const char* page;
    // How an assignment gives it exercises; null when it takes none.
    const Assignable* assignable = nullptr;
    // The kinds of question it asks about a whole run, after the run's
    // steps (--quiz=whole, assignments); none for most.
    std::vector<QuestionKind> wholeKinds = {};
    // Its code as the trace lights it: one listing or more (code.cpp), each
    // run's steps in one of them.
    std::vector<const Listing*> listings = {};
};

}  // namespace teaching
