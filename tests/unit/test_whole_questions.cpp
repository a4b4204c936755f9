// The questions about whole runs against the descriptors and the format's
// documentation (each kind and rule listed is asked, and documented), their
// answer form of symbols, the place they take in a run (after its steps,
// outside the most a run asks), the stack commands that end with a top to
// ask of, and the report's check, which makes them again.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program/demonstrations.h"
#include "program/exercises.h"
#include "program/report_check.h"
#include "program/report_table.h"
#include "program/session.h"
#include "stack/stack_commands/generator.h"
#include "teaching/event_stream.h"
#include "teaching/question.h"
#include "teaching/quiz_view.h"
#include "teaching/text_view.h"

namespace {

// The kinds and rules of the answers an event stream carries, of the
// questions about whole runs.
class WholeAnswers : public teaching::EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override {
        const std::string event = std::string(head) + std::string(rest);
        if (event.find("\"event\":\"answer\"") != std::string::npos &&
            event.find("\"whole\":true") != std::string::npos)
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

// The quiz that asks about whole runs (--quiz=whole), its events to `sink`,
// while it lives.
class WholeQuizOn {
   public:
    explicit WholeQuizOn(teaching::EventSink& sink) {
        std::vector<std::unique_ptr<teaching::View>> views;
        views.push_back(std::make_unique<teaching::EventStream>(sink));
        views.push_back(std::make_unique<teaching::TextView>(teaching::TextView::kNoBudget));
        views.push_back(std::make_unique<teaching::QuizView>(true));
        teaching::installViews(std::move(views));
    }
    ~WholeQuizOn() { teaching::installViews({}); }
};

TEST(WholeQuestions, EachKindAndRuleOfTheDescriptorsIsAsked) {
    // Runs that reach every rule, every question answered by Enter.
    const std::string enters(300, '\n');
    const char* const kScripts[] = {
        "10\n([])\n", "10\n(]\n", "10\n((\n", "11\n3\n", "12\n(1+2)*3-4*5\n",
    };
    WholeAnswers answers;
    {
        const WholeQuizOn quiz(answers);
        for (const char* script : kScripts) {
            std::istringstream in(script + enters);
            std::ostringstream out;
            program::runSession(in, out);
        }
    }
    // The stack commands are asked about as a whole in an assignment only.
    const teaching::Demonstration& stack = *program::chosen(1).demonstration;
    const std::unique_ptr<program::MadeExercise> made =
        program::makeExercise("hw", "li", 1, 1, stack, 1, 1, 30);
    made->runs.whole = true;
    for (const teaching::Question& question : program::askedQuestions(*made))
        if (question.aboutRun) answers.seen[question.kind].insert(question.explanation);
    std::map<std::string, std::set<std::string>> listed;
    for (const teaching::QuestionKind* kind : program::wholeQuestionKinds())
        for (const teaching::Rule& rule : kind->rules) listed[kind->name].insert(rule.id);
    EXPECT_EQ(listed, answers.seen);
    EXPECT_EQ(9u, listed.size());
    for (const auto& [kind, rules] : listed) EXPECT_NE(nullptr, program::askerOf(kind.c_str()));
}

TEST(WholeQuestions, EachKindIsInTheQuizsTableWithItsRules) {
    std::ifstream file(std::string(SQSTACK_SOURCE_DIR) + "/doc/trace-events.md");
    std::vector<std::string> doc;
    for (std::string line; std::getline(file, line);) doc.push_back(line);
    for (const teaching::Demonstration* demonstration : program::demonstrations())
        for (const teaching::QuestionKind& kind : demonstration->wholeKinds) {
            // "| `postfix` | 12 | ...", the item one of the demonstration's.
            const std::string row = "| `" + std::string(kind.name) + "` | ";
            const std::string* found = nullptr;
            for (const std::string& line : doc)
                if (line.rfind(row, 0) == 0) found = &line;
            ASSERT_NE(nullptr, found) << row;
            const std::string item = found->substr(row.size(), found->find(' ', row.size()) - row.size());
            bool theirs = false;
            for (const teaching::MenuChoice& choice : demonstration->choices)
                theirs = theirs || item == std::to_string(choice.number) ||
                         (item == "1-6" && choice.number <= 6);
            EXPECT_TRUE(theirs) << *found;
            EXPECT_NE(std::string::npos, found->find(std::string("`") + formName(kind.form) + "`"))
                << *found;
            for (const teaching::Rule& rule : kind.rules)
                EXPECT_NE(std::string::npos, found->find("`" + std::string(rule.id) + "`"))
                    << kind.name << ": " << rule.id;
        }
}

TEST(WholeQuestions, SymbolsAreFoldedAndTheirBlanksMadeOne) {
    teaching::Question q;
    q.form = teaching::AnswerForm::kSymbols;
    const struct {
        const char* reply;
        const char* normal;  // null: in no form
    } kCases[] = {
        {"# + ( - *", "# + ( - *"},
        {"  #  +\t(   -  * ", "# + ( - *"},
        // Full-width signs and the ideographic blank.
        {"＃\xe3\x80\x80＋（", "# +("},
        {"１２ ３ ＋", "12 3 +"},
        // Symbols are not split: a missing blank is another answer.
        {"#+(-*", "#+(-*"},
        {"", nullptr},
        {"   ", nullptr},
        {"\xe3\x80\x80", nullptr},
    };
    for (const auto& c : kCases) {
        const std::optional<std::string> normal = teaching::normalReply(q, c.reply);
        if (c.normal == nullptr)
            EXPECT_FALSE(normal) << c.reply;
        else
            EXPECT_EQ(c.normal, normal.value_or("(none)")) << c.reply;
    }
    EXPECT_TRUE(teaching::showMe(q, "  "));
    EXPECT_STREQ("symbols", teaching::formName(q.form));
    EXPECT_TRUE(q.choices().empty());
}

TEST(WholeQuestions, TheyComeAfterTheStepsAndOutsideTheMostARunAsks) {
    // An expression whose run may ask 2 questions about its steps: the 2,
    // then the 4 about the whole run.
    const teaching::Demonstration& expression = *program::chosen(12).demonstration;
    for (const bool whole : {false, true}) {
        const std::unique_ptr<program::MadeExercise> made =
            program::makeExercise("hw", "li", 1, 1, expression, 1, 1, 2);
        made->runs.whole = whole;
        std::vector<std::string> kinds;
        for (const teaching::Question& q : program::askedQuestions(*made)) kinds.push_back(q.kind);
        std::vector<std::string> expected = {"relation", "relation"};
        if (whole)
            expected.insert(expected.end(),
                            {"most-operators", "operators-at-read", "opval-capacity", "postfix"});
        EXPECT_EQ(expected, kinds) << whole;
    }
}

TEST(WholeQuestions, TheStackCommandsEndWithATopAndSayTheirRuns) {
    const teaching::Demonstration& stack = *program::chosen(1).demonstration;
    for (int level = 1; level <= 3; ++level)
        for (int student = 1; student <= 150; ++student) {
            const std::unique_ptr<program::MadeExercise> made = program::makeExercise(
                "hw", "s" + std::to_string(student), 1, 1, stack, level, 1, 30);
            made->runs.whole = true;
            const std::vector<teaching::Question> asked = program::askedQuestions(*made);
            ASSERT_GE(asked.size(), 2u);
            // The commands played on a model of the stack: the runs they
            // make (the clear, each push and pop, each look at a stack that
            // is not empty), and what the stack holds after them.
            const std::vector<std::string>& lines = made->exercise.lines;
            std::vector<int> model;
            std::size_t runs = 1;
            for (std::size_t i = 2; i < lines.size(); ++i) {
                if (lines[i] == "3") {
                    model.push_back(std::stoi(lines[++i]));
                    ++runs;
                } else if (lines[i] == "4") {
                    model.pop_back();
                    ++runs;
                } else if (lines[i] == "2" || lines[i] == "5") {
                    if (!model.empty()) ++runs;
                }
            }
            ASSERT_FALSE(model.empty()) << level << " " << student;
            EXPECT_EQ(runs, made->exercise.runs) << level << " " << student;
            // The last run asks about them all.
            EXPECT_STREQ("top-after", asked[asked.size() - 2].kind);
            EXPECT_EQ(std::to_string(model.back()), asked[asked.size() - 2].expected);
            EXPECT_STREQ("size-after", asked.back().kind);
            EXPECT_EQ(std::to_string(model.size()), asked.back().expected);
        }
}

// A record of one exercise, its answers the questions' right ones.
program::Tally recordOf(const program::MadeExercise& made,
                        const std::vector<teaching::Question>& questions, bool whole) {
    program::ExerciseRecord exercise;
    exercise.assignment = made.runs.assignment;
    exercise.student = made.runs.student;
    exercise.seed = teaching::seedText(made.runs.seed);
    exercise.attempt = made.runs.attempt;
    exercise.place = made.runs.place;
    exercise.exercise = made.runs.exercise;
    exercise.item = made.demonstration->choices.front().number;
    exercise.level = made.runs.level;
    exercise.questions = made.runs.questions;
    exercise.whole = whole;
    program::Tally tally;
    tally.countRun(&exercise);
    for (const teaching::Question& q : questions) {
        program::ExerciseRecord::Answer answer;
        answer.kind = q.kind;
        answer.expected = q.expected;
        answer.given = answer.answer = q.expected;
        answer.right = true;
        tally.countAnswer(q.kind, q.explanation, q.expected, true, &answer);
    }
    return tally;
}

TEST(WholeQuestions, TheReportsCheckMakesThemAgain) {
    const teaching::Demonstration& brackets = *program::chosen(10).demonstration;
    const std::unique_ptr<program::MadeExercise> made =
        program::makeExercise("hw", "li", 1, 1, brackets, 2, 2, 30);
    made->runs.whole = true;
    const std::vector<teaching::Question> asked = program::askedQuestions(*made);
    ASSERT_TRUE(asked.back().aboutRun);
    EXPECT_EQ("yes", program::checkExercises(recordOf(*made, asked, true)));
    // The last question's right answer edited: its run, made again, asks it
    // with another.
    std::vector<teaching::Question> edited = asked;
    edited.back().expected = edited.back().expected == "0" ? "1" : "0";
    EXPECT_EQ("no", program::checkExercises(recordOf(*made, edited, true)));
    // A record whose assignment left them out is made again without them:
    // answers to them are answers to questions it did not ask.
    EXPECT_EQ("no", program::checkExercises(recordOf(*made, asked, false)));
    std::vector<teaching::Question> steps;
    for (const teaching::Question& q : asked)
        if (!q.aboutRun) steps.push_back(q);
    EXPECT_EQ("yes", program::checkExercises(recordOf(*made, steps, false)));
}

}  // namespace
