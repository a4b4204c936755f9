// The demonstrations' descriptors against what the program does: the menus
// show each choice where its descriptor says, every choice from 1 to 15 runs
// one demonstration, each question a demonstration's quiz asks is of a kind
// and a rule of its descriptor (and every rule it lists is asked), and each
// page entry is a file of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "program/demonstrations.h"
#include "program/menu.h"
#include "program/session.h"
#include "teaching_views.h"

namespace {

// The rows of a menu's items as it writes them: the lines holding a "$"
// and a digit.
std::vector<std::string> itemRows(void (*show)()) {
    ConsoleFixture console;
    show();
    std::istringstream text(console.output());
    std::vector<std::string> rows;
    for (std::string line; std::getline(text, line);)
        if (line.find('$') != std::string::npos && line.find_first_of("0123456789") != std::string::npos)
            rows.push_back(line);
    return rows;
}

TEST(Demonstrations, EveryChoiceFrom1To15RunsOneDemonstration) {
    std::map<int, int> times;
    for (const teaching::Demonstration* demonstration : program::demonstrations())
        for (const teaching::MenuChoice& choice : demonstration->choices) ++times[choice.number];
    for (int number = 1; number <= 15; ++number) {
        EXPECT_EQ(1, times[number]) << number;
        EXPECT_NE(nullptr, program::chosen(number).choice) << number;
    }
    EXPECT_EQ(15u, times.size());
    for (const int number : {0, 16, 17, -1}) EXPECT_EQ(nullptr, program::chosen(number).choice);
}

TEST(Demonstrations, TheMenusShowEachChoiceInItsCell) {
    const std::vector<std::string> chinese = itemRows(showMenu);
    const std::vector<std::string> english = itemRows(showEnglishMenu);
    ASSERT_EQ(8u, chinese.size());
    ASSERT_EQ(8u, english.size());
    for (const teaching::Demonstration* demonstration : program::demonstrations())
        for (const teaching::MenuChoice& choice : demonstration->choices) {
            // Two choices a row, the odd one on the left.
            const auto row = static_cast<std::size_t>((choice.number - 1) / 2);
            for (const auto& [rows, cell] : {std::pair{&chinese, choice.chineseCell},
                                              std::pair{&english, choice.englishCell}}) {
                const std::string& line = (*rows)[row];
                const std::size_t at = line.find(cell);
                ASSERT_NE(std::string::npos, at) << cell << " in " << line;
                const std::size_t middle = line.find("  ", at + std::string(cell).size());
                if (choice.number % 2 == 1)
                    EXPECT_NE(std::string::npos, line.find_first_of("0123456789", middle)) << line;
                else
                    EXPECT_EQ(std::string::npos, line.find_first_of("0123456789", at + 3)) << line;
            }
        }
}

TEST(Demonstrations, EachTitleAndRuleIsSaidInEveryLanguage) {
    for (const teaching::Demonstration* demonstration : program::demonstrations())
        for (const console::Language language : console::kLanguages) {
            EXPECT_STRNE("", demonstration->title(language)) << demonstration->name;
            for (const teaching::QuestionKind& kind : demonstration->kinds)
                for (const teaching::Rule& rule : kind.rules)
                    EXPECT_STRNE("", rule.words(language)) << rule.id;
        }
}

TEST(Demonstrations, EachPageEntryIsAFileOfThePage) {
    for (const teaching::Demonstration* demonstration : program::demonstrations()) {
        const std::string path =
            std::string(SQSTACK_SOURCE_DIR) + "/web/items/" + demonstration->page + ".js";
        EXPECT_TRUE(std::ifstream(path).good()) << path;
    }
}

// The lines of a file of the sources.
std::vector<std::string> sourceLines(const std::string& path) {
    std::ifstream file(std::string(SQSTACK_SOURCE_DIR) + "/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The format's documentation says what a run of each demonstration is and
// which rules each kind of question names, as the descriptors do.
TEST(Demonstrations, TheEventsDocumentationAgrees) {
    const std::vector<std::string> doc = sourceLines("doc/trace-events.md");
    ASSERT_FALSE(doc.empty());
    for (const teaching::Demonstration* demonstration : program::demonstrations()) {
        // Its row of the table of runs: "| 7, 10 | one line typed |".
        const std::string number = std::to_string(demonstration->choices.front().number);
        const std::string runs = "| " + std::string(demonstration->run) + " |";
        bool found = false;
        for (const std::string& line : doc) {
            if (line.size() < 2 || line[0] != '|' || line.find(runs) == std::string::npos) continue;
            const std::string items = line.substr(1, line.find('|', 1) - 1);
            found = found || items.find(number) != std::string::npos;
        }
        EXPECT_TRUE(found) << demonstration->name << ": " << runs;
        for (const teaching::QuestionKind& kind : demonstration->kinds) {
            // Its row of the quiz's table: "| `relation` | 12 | ...", the
            // item one of the demonstration's choices.
            const std::string row = "| `" + std::string(kind.name) + "` | ";
            const auto line = std::find_if(doc.begin(), doc.end(), [&](const std::string& l) {
                if (l.rfind(row, 0) != 0) return false;
                const std::string item = l.substr(row.size(), l.find(' ', row.size()) - row.size());
                for (const teaching::MenuChoice& choice : demonstration->choices)
                    if (item == std::to_string(choice.number)) return true;
                return false;
            });
            ASSERT_NE(doc.end(), line) << row;
            for (const teaching::Rule& rule : kind.rules)
                EXPECT_NE(std::string::npos, line->find("`" + std::string(rule.id) + "`"))
                    << kind.name << ": " << rule.id;
        }
    }
}

// An event sink that keeps the kinds and rules of the answers it gets.
class Answers : public teaching::EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override {
        const std::string event = std::string(head) + std::string(rest);
        if (event.find("\"event\":\"answer\"") != std::string::npos)
            seen[field(event, "kind")].insert(field(event, "explanation"));
        return true;
    }
    static std::string field(const std::string& event, const std::string& name) {
        const std::string key = "\"" + name + "\":\"";
        const std::size_t at = event.find(key);
        if (at == std::string::npos) return "";
        const std::size_t start = at + key.size();
        return event.substr(start, event.find('"', start) - start);
    }
    std::map<std::string, std::set<std::string>> seen;  // kind -> rules
};

TEST(Demonstrations, TheQuizAsksTheKindsAndRulesOfTheDescriptors) {
    // Runs that reach every rule; every question is answered with Enter,
    // which shows the answer.
    const std::string enters(300, '\n');
    const char* const kScripts[] = {
        "1\n\n4\n", "7\nabba\n", "10\n()\n", "10\n(]\n", "10\n)\n", "8\n10\n2\n255\n",
        "11\n3\n", "12\n(1+2)*3-4*5\n", "12\n1+\n", "13\n\n", "14\n4\n", "15\n\n",
    };
    Answers answers;
    {
        const QuizOn quiz;
        const EventsTo events(answers);
        for (const char* script : kScripts) {
            std::istringstream in(script + enters);
            std::ostringstream out;
            program::runSession(in, out);
        }
    }
    std::map<std::string, std::set<std::string>> listed;
    for (const teaching::QuestionKind* kind : program::questionKinds())
        for (const teaching::Rule& rule : kind->rules) listed[kind->name].insert(rule.id);
    EXPECT_EQ(listed, answers.seen);
    for (const auto& [kind, rules] : listed) {
        const teaching::Demonstration* asker = program::askerOf(kind.c_str());
        ASSERT_NE(nullptr, asker) << kind;
    }
}

}  // namespace
