// The demonstrations' code as the trace lights it: each listing's shape
// (its lengths, its widths in both languages, its names), what the parts of
// a line are (a statement, a condition, the step a line belongs to), and
// representative runs of every item: every event names a line of code that
// exists in its run's listings, every question the line about to run, and
// every statement of every listing is reached.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program/demonstrations.h"
#include "program/listings.h"
#include "program/session.h"
#include "stack/shared_stack.h"
#include "teaching/code.h"
#include "teaching/question.h"
#include "teaching/screen.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"
#include "teaching/view.h"

namespace {

using teaching::also;
using teaching::code;
using teaching::comment;
using teaching::untraced;

// A small listing with every kind of line.
const teaching::Listing& fixture() {
    static const teaching::Listing listing(
        "fixture", {
                       comment(0, "a type", "一个类型"),                                 // 1
                       code("typedef struct { int a; } T;"),                             // 2
                       code("typedef struct {"),                                         // 3
                       code("    int b;"),                                               // 4
                       code("} U;"),                                                     // 5
                       code("int f(int n) {", "head"),                                   // 6
                       comment(4, "a loop", "循环"),                                     // 7
                       code("    for (i = 0; i < n; i++)"),                              // 8
                       code("        if (s[i] == ';') return 1;"),                       // 9
                       also("    puts(\"a;b\"); x = g(a, b);"),                          // 10
                       untraced("    if (!p) exit(OVERFLOW);"),                          // 11
                       code("    do {"),                                                 // 12
                       also("    } while (k > 0);"),                                     // 13
                       code("    if (c) {"),                                             // 14
                       code("    } else switch (Precede(GetTop(t), c)) {", "table"),     // 15
                       code("        while (isdigit(c = getchar())) {"),                 // 16
                       code("        }"),                                                // 17
                       code("    }"),                                                    // 18
                       code("}"),                                                        // 19
                       code("int g;"),                                                   // 20
                   });
    return listing;
}

TEST(Code, WhatALineHolds) {
    const teaching::Listing& f = fixture();
    // A statement: a ";" outside parentheses, quotes and the types' members,
    // in a function's body.
    const std::vector<std::pair<int, bool>> statements = {
        {1, false},  {2, false},  {4, false},  {5, false},  {6, false},  {8, false}, {9, true},
        {10, true},  {11, true},  {12, false}, {13, true},  {14, false}, {15, false},
        {16, false}, {19, false}, {20, false},
    };
    for (const auto& [line, holds] : statements)
        EXPECT_EQ(holds, teaching::holdsStatement(f, line)) << line;
    // What a reason quotes: a test's condition, or the code; a statement's
    // first statement.
    EXPECT_EQ("s[i] == ';'", f.condition(9));
    EXPECT_EQ("Precede(GetTop(t), c)", f.condition(15));
    EXPECT_EQ("isdigit(c = getchar())", f.condition(16));
    EXPECT_EQ("typedef struct { int a; } T;", f.condition(2));
    EXPECT_EQ("puts(\"a;b\");", f.firstStatement(10));
    EXPECT_EQ("if (s[i] == ';') return 1;", f.firstStatement(9));
    EXPECT_EQ("for (i = 0; i < n; i++)", f.firstStatement(8));
    // The step of a line: the code above that is neither the rest of a step
    // nor untraced.
    EXPECT_EQ(9, teaching::stepLineOf(f, 10));
    EXPECT_EQ(9, teaching::stepLineOf(f, 11));
    EXPECT_EQ(12, teaching::stepLineOf(f, 13));
    EXPECT_EQ(6, teaching::stepLineOf(f, 7));
    EXPECT_EQ(15, teaching::stepLineOf(f, 15));
    // Tags, comments in each language.
    EXPECT_EQ(6, f.line("head"));
    EXPECT_EQ(15, f.line("table"));
    EXPECT_EQ(0, f.line("none"));
    EXPECT_EQ("    // a loop", f.text(7, console::Language::kEnglish));
    EXPECT_EQ("    // 循环", f.text(7, console::Language::kChinese));
    EXPECT_EQ("    for (i = 0; i < n; i++)", f.text(8, console::Language::kChinese));
}

std::vector<const teaching::Listing*> allListings() {
    std::vector<const teaching::Listing*> all;
    for (const teaching::Demonstration* d : program::demonstrations())
        for (const teaching::Listing* l : d->listings) all.push_back(l);
    return all;
}

TEST(Code, EveryListingIsShortNamedOnceAndFitsTheTraceInBothLanguages) {
    std::set<std::string> names;
    // The columns a line of code has after its number and bar at 80
    // columns (the bar counted two, as GBK draws it), on a console that
    // keeps the last column of its rows free (Windows') too.
    const int width = teaching::Screen::kLineWidth + 4 - teaching::Screen::kCodePrefixColumns - 1;
    EXPECT_EQ(64, width);
    for (const teaching::Demonstration* d : program::demonstrations()) {
        EXPECT_FALSE(d->listings.empty()) << d->name;
        for (const teaching::Listing* l : d->listings) {
            EXPECT_TRUE(names.insert(l->name()).second) << l->name();
            EXPECT_GE(l->size(), 8) << l->name();
            EXPECT_LE(l->size(), 30) << l->name();
            std::set<std::string> tags;
            for (int n = 1; n <= l->size(); ++n) {
                const teaching::CodeLine& line = l->at(n);
                if (line.tag != nullptr) {
                    EXPECT_TRUE(tags.insert(line.tag).second) << line.tag;
                }
                if (line.comment()) {
                    EXPECT_NE(nullptr, line.chinese) << l->name() << " " << n;
                    EXPECT_EQ(nullptr, line.tag);
                }
                for (const console::Language language :
                     {console::Language::kEnglish, console::Language::kChinese}) {
                    const std::string text = l->text(n, language);
                    EXPECT_LE(teaching::displayWidth(text), width) << l->name() << " " << n << ": "
                                                                  << text;
                    EXPECT_EQ(std::string::npos, text.find('\t')) << l->name() << " " << n;
                }
                // A Chinese comment is in Chinese.
                if (line.comment()) {
                    EXPECT_NE(l->text(n, console::Language::kEnglish),
                              l->text(n, console::Language::kChinese))
                        << l->name() << " " << n;
                }
            }
        }
    }
}

TEST(Code, ThePageGetsEveryListingFromTheSameData) {
    const std::string json = program::listingsJson();
    EXPECT_EQ(std::string(sqstack_listings()), json);
    for (const teaching::Listing* l : allListings()) {
        EXPECT_NE(std::string::npos, json.find("\"" + std::string(l->name()) + "\":{"))
            << l->name();
        // Each line once, in order: its code, or its comment in each language.
        std::size_t at = json.find("\"" + std::string(l->name()) + "\":{");
        for (int n = 1; n <= l->size(); ++n) {
            std::string body;
            teaching::appendJsonString(body, l->text(n, console::Language::kChinese));
            const std::size_t next = json.find("\"" + body + "\"", at);
            ASSERT_NE(std::string::npos, next) << l->name() << " " << n;
            at = next;
        }
    }
    EXPECT_NE(std::string::npos,
              json.find("{\"code\":\"            (S.stacksize + STACKINCREMENT) * "
                        "sizeof(SElemType));\",\"also\":true}"));
    EXPECT_NE(std::string::npos, json.find("\"hanoi\":{\"demonstration\":\"hanoi\",\"items\":[11]"));
    // A comment in each language of the table of languages, in one object.
    const std::size_t comment =
        json.find("{\"comment\":{\"zh\":\"// hanoi：n 个盘从 a 移到 c，借助 b\"");
    ASSERT_NE(std::string::npos, comment);
    const std::string object = json.substr(comment, json.find("}}", comment) - comment);
    EXPECT_NE(std::string::npos,
              object.find("\"en\":\"// hanoi: n disks from a to c, by way of b\""));
}

// Every event of every run with the line of code it names, and every
// question with its lines; it takes every step and asks every question
// (without reading a reply), so that every event is made.
class CodeRecorder : public teaching::View {
   public:
    struct Named {
        int item;
        std::string kind;
        const teaching::Listing* runListing;
        const teaching::Listing* listing;
        int line;
    };
    bool wantsSteps(const teaching::Run&) const override { return true; }
    bool wantsQuestions(const teaching::Run&) const override { return true; }
    bool wantsCodeLines() const override { return true; }
    void event(teaching::Run& run, const teaching::Event& event) override {
        const std::string kind = event.kind();
        if (kind == "run" || kind == "end") {
            EXPECT_EQ(0, event.codeLine());
            if (kind == "run") runs.push_back({run.item(), kind, run.listing(), nullptr, 0});
            return;
        }
        events.push_back({run.item(), kind, run.listing(), event.listing(), event.codeLine()});
    }
    void asking(teaching::Run& run, const teaching::Question& question) override {
        questions.push_back({run.item(), question.kind, run.listing(), run.listing(), 0});
        lines.push_back({question.codeLine, question.decidingLine, question.nextLine});
    }
    std::vector<Named> runs;
    std::vector<Named> events;
    std::vector<Named> questions;
    std::vector<std::vector<int>> lines;
};

// Scripts whose runs reach every line of every listing, each in a session of
// its own. Items 1-6 and 7 grow `s`, however large its array has grown.
std::vector<std::string> representativeScripts() {
    const int room = s.capacity() - s.size();
    std::string creates;
    for (int pushed = 0; pushed <= room; pushed += 60) creates += "1\n\n";
    const std::string longLine(static_cast<std::size_t>(s.capacity()) + 1, 'a');
    return {
        creates + "3\n7\n\n4\n\n5\n\n2\n\n6\n\n",
        "1\n\n7\nabba\nabc\n" + longLine + "\n0\n\n",
        "8\n2\n10\n1010\n\n8\n10\n2\n123456789012345678901234567890\n\n8\n10\n16\n0\n\n",
        "9\n17\n888\n\n",
        "1\n\n10\n(a[b])\n([)]\n)\n((((((((((((((((((((((((\n0\n\n",
        "11\n2\n3\n8\n\n",
        "12\n3*(7-2)\n12+34\n1 + 2\n+2\n8/(1-3)\n0\n\n",
        "13\n\n\n",
        "14\n4\n\n14\n1\n\n",
        "15\n\n\n",
    };
}

TEST(Code, EveryStepOfARepresentativeRunNamesALineOfItsListingAndEveryStatementIsReached) {
    CodeRecorder* recorder = nullptr;
    {
        std::vector<std::unique_ptr<teaching::View>> views;
        views.push_back(std::make_unique<CodeRecorder>());
        recorder = static_cast<CodeRecorder*>(views.back().get());
        const teaching::ViewsAside aside(std::move(views));
        for (const std::string& script : representativeScripts()) {
            std::istringstream in(script + "16\n\n");
            std::ostringstream out;
            program::runSession(in, out);
        }
        // The demonstrations whose runs name each listing.
        std::map<const teaching::Listing*, const teaching::Demonstration*> owner;
        for (const teaching::Demonstration* d : program::demonstrations())
            for (const teaching::Listing* l : d->listings) owner[l] = d;
        std::map<const teaching::Listing*, std::set<int>> reached;
        std::set<int> itemsRun;
        for (const CodeRecorder::Named& run : recorder->runs) {
            itemsRun.insert(run.item);
            // Every run but showing the stack (item 2) has its code.
            if (run.item != 2) {
                EXPECT_NE(nullptr, run.runListing) << run.item;
            }
        }
        EXPECT_EQ(15u, itemsRun.size());
        for (const CodeRecorder::Named& e : recorder->events) {
            ASSERT_NE(nullptr, e.listing) << e.item << " " << e.kind;
            ASSERT_TRUE(owner.count(e.listing)) << e.item << " " << e.kind;
            // The listing is its run's, or another of its demonstration's.
            EXPECT_EQ(owner[e.runListing], owner[e.listing]) << e.item << " " << e.kind;
            const teaching::Demonstration* d = owner[e.listing];
            bool ofItem = false;
            for (const teaching::MenuChoice& c : d->choices) ofItem |= c.number == e.item;
            EXPECT_TRUE(ofItem) << e.item << " " << e.listing->name();
            ASSERT_GE(e.line, 1) << e.item << " " << e.kind << " " << e.listing->name();
            ASSERT_LE(e.line, e.listing->size()) << e.item << " " << e.kind;
            const teaching::CodeLine& line = e.listing->at(e.line);
            EXPECT_FALSE(line.comment()) << e.listing->name() << " " << e.line;
            EXPECT_FALSE(line.also) << e.listing->name() << " " << e.line;
            EXPECT_FALSE(line.untraced) << e.listing->name() << " " << e.line;
            reached[e.listing].insert(e.line);
        }
        // A question names the line about to run, the one that decides and
        // the one that runs because of it, all lines of code of its run's.
        ASSERT_EQ(recorder->questions.size(), recorder->lines.size());
        ASSERT_FALSE(recorder->questions.empty());
        for (std::size_t i = 0; i < recorder->questions.size(); ++i) {
            const CodeRecorder::Named& q = recorder->questions[i];
            ASSERT_NE(nullptr, q.runListing) << q.item;
            EXPECT_GE(recorder->lines[i][0], 1) << q.item << " " << q.kind;
            for (const int n : recorder->lines[i]) {
                if (n == 0) continue;
                ASSERT_LE(n, q.runListing->size()) << q.kind;
                EXPECT_FALSE(q.runListing->at(n).comment()) << q.kind << " " << n;
            }
        }
        for (const teaching::Listing* l : allListings())
            for (int n = 1; n <= l->size(); ++n) {
                if (!teaching::holdsStatement(*l, n)) continue;
                const teaching::CodeLine& line = l->at(n);
                if (line.untraced) {
                    EXPECT_FALSE(reached[l].count(n)) << l->name() << " " << n;
                    continue;
                }
                // The rest of a step is reached with the step's line.
                const int step = line.also ? teaching::stepLineOf(*l, n) : n;
                EXPECT_TRUE(reached[l].count(step))
                    << l->name() << " line " << n << " is never reached: " << l->text(n);
            }
    }
}

}  // namespace
