// What the program knows of a demonstration as a whole: a descriptor that
// each demonstration's folder gives (its `descriptor.cpp`) and that the
// program reads instead of listing the demonstrations again: the menu's
// dispatch, the report's columns, the page's entry.
#pragma once

#include <vector>

#include "teaching/question.h"
#include "teaching/words.h"

namespace teaching {

// A kind of question a demonstration asks about its steps.
struct QuestionKind {
    // The kind's short fixed name, as questions and answers carry it
    // ("relation").
    const char* name;
    // The form its answers take.
    AnswerForm form;
    // The rules that decide its steps: the explanation ids its answers
    // name ("pushed-after-open-parenthesis").
    std::vector<const char*> rules;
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
};

}  // namespace teaching
