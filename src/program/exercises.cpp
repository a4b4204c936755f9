#include "program/exercises.h"

#include <sstream>

#include "console/console.h"
#include "program/menu.h"
#include "teaching/quiz_view.h"
#include "teaching/text_view.h"
#include "teaching/view.h"

namespace program {

namespace {

// The exercise whose lines are being typed.
MadeExercise* inPlace = nullptr;

void enter(MadeExercise* exercise) {
    leaveExercise();
    inPlace = exercise;
    if (exercise->exercise.use) exercise->exercise.use(true);
    teaching::setExercise(&exercise->runs);
}

}  // namespace

void leaveExercise() {
    if (inPlace != nullptr && inPlace->exercise.use) inPlace->exercise.use(false);
    inPlace = nullptr;
    teaching::setExercise(nullptr);
}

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

}  // namespace

std::vector<teaching::Question> askedQuestions(MadeExercise& exercise) {
    std::vector<teaching::Question> asked;
    std::vector<std::unique_ptr<teaching::View>> views;
    // The trace's lines, as the quiz goes with them (a step no view shows
    // asks nothing), and the quiz, which decides which questions are asked
    // (the most, the plan).
    views.push_back(std::make_unique<teaching::TextView>(teaching::TextView::kNoBudget, false));
    views.push_back(std::make_unique<teaching::QuizView>());
    views.push_back(std::make_unique<Questions>(asked));
    const teaching::ViewsAside aside(std::move(views));
    const console::Language language = console::menuLanguage();
    std::istringstream answers(std::string(1 << 16, '\n'));
    std::ostringstream screen;
    // The rehearsal counts its runs and blank answers in the exercise's
    // context: the exercise is given back as it was.
    const teaching::ExerciseRuns before = exercise.runs;
    // Enter alone shows each answer: an exam's questions are the same, but
    // would ask again.
    exercise.runs.exam = false;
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
    exercise.runs = before;
    console::setMenuLanguage(language);
    return asked;
}

std::unique_ptr<MadeExercise> makeExercise(const std::string& assignment,
                                           const std::string& student, int attempt, int place,
                                           const teaching::Demonstration& demonstration, int level,
                                           int number, int questions) {
    std::unique_ptr<MadeExercise> made = seededExercise(
        demonstration, level, number,
        teaching::exerciseSeed(assignment, student, attempt, place, number), questions);
    teaching::ExerciseRuns& runs = made->runs;
    runs.assignment = assignment;
    runs.student = student;
    runs.attempt = attempt;
    runs.place = place;
    return made;
}

std::unique_ptr<MadeExercise> seededExercise(const teaching::Demonstration& demonstration,
                                             int level, int number, std::uint64_t seed,
                                             int questions) {
    auto made = std::make_unique<MadeExercise>();
    made->demonstration = &demonstration;
    teaching::Random random(seed);
    made->exercise = demonstration.assignable->exercise(random, level, number);
    teaching::ExerciseRuns& runs = made->runs;
    runs.exercise = number;
    runs.level = level;
    runs.seed = seed;
    runs.questions = questions;
    runs.lastRun = made->exercise.runs;
    // The few questions asked of each run, spread by the seed.
    if (made->exercise.asked > 0)
        for (std::size_t i = 0; i < made->exercise.candidates.size(); ++i)
            runs.plans.push_back(teaching::spreadQuestions(
                made->exercise.candidates[i], made->exercise.asked, seed + i + 1));
    return made;
}

std::vector<console::Input::Typed> itemLines(const std::vector<MadeExercise*>& exercises) {
    std::vector<console::Input::Typed> lines;
    if (exercises.empty()) return lines;
    const teaching::Demonstration& demonstration = *exercises.front()->demonstration;
    const teaching::Assignable& item = *demonstration.assignable;
    const std::string choice = std::to_string(demonstration.choices.front().number);
    const auto add = [&lines](const std::string& text, MadeExercise* starts) {
        console::Input::Typed typed{text, nullptr};
        if (starts != nullptr) typed.onRead = [starts] { enter(starts); };
        lines.push_back(std::move(typed));
    };
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        MadeExercise* exercise = exercises[k];
        const std::vector<std::string>& typed = exercise->exercise.lines;
        if (item.choosesItself) {
            // The exercise's lines are choices and pauses themselves.
            for (std::size_t i = 0; i < typed.size(); ++i) add(typed[i], i == 0 ? exercise : nullptr);
            continue;
        }
        const bool visitStarts = item.oncePerChoice || k == 0;
        if (visitStarts) add(choice, exercise);
        for (std::size_t i = 0; i < typed.size(); ++i)
            add(typed[i], i == 0 && !visitStarts ? exercise : nullptr);
        const bool visitEnds = item.oncePerChoice || k + 1 == exercises.size();
        if (!visitEnds) continue;
        for (const std::string& leave : item.leave) add(leave, nullptr);
        add("", nullptr);  // the pause
    }
    return lines;
}

}  // namespace program
