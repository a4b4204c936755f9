#include "program/report_check.h"

#include <memory>
#include <sstream>
#include <vector>

#include "console/console.h"
#include "program/demonstrations.h"
#include "program/exercises.h"
#include "program/menu.h"
#include "teaching/question.h"
#include "teaching/quiz_view.h"
#include "teaching/text_view.h"
#include "teaching/view.h"

namespace program {

namespace {

// Keeps each question the quiz asks.
class Questions final : public teaching::View {
   public:
    explicit Questions(std::vector<teaching::Question>& asked) : asked_(asked) {}
    void asking(teaching::Run&, const teaching::Question& question) override {
        asked_.push_back(question);
    }

   private:
    std::vector<teaching::Question>& asked_;
};

// Goes on while the exercise's lines are typed.
class Typed final : public MenuDriver {
   public:
    bool goOn() override { return console::in().typing(); }
};

// The questions the exercise's runs ask, each answered with Enter.
std::vector<teaching::Question> questionsOf(MadeExercise& exercise) {
    std::vector<teaching::Question> asked;
    std::vector<std::unique_ptr<teaching::View>> views;
    // The trace's lines, as the quiz goes with them (a step no view shows
    // asks nothing), and the quiz, which decides which questions are asked
    // (the most, the plan).
    views.push_back(std::make_unique<teaching::TextView>(teaching::TextView::kNoBudget, false));
    views.push_back(std::make_unique<teaching::QuizView>());
    views.push_back(std::make_unique<Questions>(asked));
    teaching::installViews(std::move(views));
    std::istringstream answers(std::string(1 << 16, '\n'));
    std::ostringstream screen;
    {
        console::ConsoleSession session(answers, screen);
        console::in().type(itemLines({&exercise}));
        bool english = false;
        Typed typed;
        try {
            menuLoop(english, &typed);
        } catch (const console::EndOfInput&) {
        }
        leaveExercise();
    }
    teaching::installViews({});
    return asked;
}

// Whether the file's answers are those of the exercise made again.
bool holds(const ExerciseRecord& record) {
    const teaching::Demonstration* demonstration = chosen(record.item).demonstration;
    if (demonstration == nullptr || demonstration->assignable == nullptr) return false;
    if (record.level < 1 || record.level > 3) return false;
    const std::unique_ptr<MadeExercise> made =
        makeExercise(record.assignment, record.student, record.attempt, record.place,
                     *demonstration, record.level, record.exercise, record.questions);
    if (teaching::seedText(made->runs.seed) != record.seed) return false;
    const std::vector<teaching::Question> asked = questionsOf(*made);
    // A run cut short has fewer answers than questions; none has more.
    if (record.answers.size() > asked.size()) return false;
    for (std::size_t i = 0; i < record.answers.size(); ++i) {
        const ExerciseRecord::Answer& answer = record.answers[i];
        const teaching::Question& question = asked[i];
        if (answer.kind != question.kind || answer.expected != question.expected) return false;
        const std::optional<std::string> normal = teaching::normalReply(question, answer.given);
        if (answer.answer != normal.value_or("")) return false;
        if (answer.right != (normal && *normal == question.expected)) return false;
    }
    return true;
}

}  // namespace

std::string checkExercises(const Tally& tally) {
    if (tally.exercises.empty()) return "";
    for (const ExerciseRecord& record : tally.exercises)
        if (!holds(record)) return "no";
    return "yes";
}

}  // namespace program
