/*
 * Runs an assignment's session as a loop of attempts. Each attempt generates its exercises, turns
 * them into lines queued on the console input, and lets the ordinary menu loop consume them as if
 * they were typed, with a Typist deciding when to stop. The exercises carry the quiz's settings in
 * and its counts out: endAttempt reads the score from them, so they must outlive the menu loop.
 * The session ends at the attempt limit, when the student declines another, or on an interrupt at
 * the menu.
 */
#include "program/assignment_run.h"

#include <deque>
#include <memory>

#include "console/console.h"
#include "console/characters.h"
#include "console/interrupt.h"
#include "program/assignment_words.h"
#include "program/attempt_end.h"
#include "program/attempt_end_words.h"
#include "program/exercises.h"
#include "program/farewell.h"
#include "program/menu.h"
#include "teaching/question.h"
#include "teaching/words.h"

namespace program {

namespace {

// Strips a carriage return as well, which a typed line may still carry at its end.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Goes on while the attempt's lines are typed; Ctrl-C in a demonstration
// ends the attempt there.
class Typist final : public MenuDriver {
   public:
    bool goOn() override { return !stopped_ && console::in().typing(); }
    // Dropping the queue keeps the rest of the attempt from being typed, and the flag keeps goOn
    // false from then on. The attempt is still scored afterwards.
    void interrupted() override {
        console::in().dropTyped();
        stopped_ = true;
    }

   private:
    bool stopped_ = false;
};

// The student's id, asked until one is typed.
std::string askName() {
    console::Input& in = console::in();
    for (;;) {
        console::out() << teaching::say(AssignmentWord::kAskName).c_str();
        in.discard();
        // The id is brought to UTF-8 because it goes into the making of the exercises and into the
        // messages. A reply of blanks alone asks again.
        const std::string name = trimmed(console::utf8Text(in.readLine(), in.encoding()));
        if (!name.empty()) return name;
    }
}

// Whether the student wants another attempt: y or n (Enter alone is n).
bool another() {
    // Only the form is set: it tells normalReply to read the reply as yes or no. A reply it can't
    // read gives no value, and the loop asks again.
    teaching::Question yesNo;
    yesNo.form = teaching::AnswerForm::kYesNo;
    console::Input& in = console::in();
    for (;;) {
        console::out() << teaching::say(AssignmentWord::kAnotherAttempt).c_str();
        const std::string reply = console::utf8Text(in.readAside(), in.encoding());
        if (trimmed(reply).empty()) return false;
        if (const std::optional<std::string> answer = teaching::normalReply(yesNo, reply))
            return *answer == "y";
    }
}

}  // namespace

int runAssignment(const Assignment& assignment, const AssignmentStart& start) {
    console::Output& out = console::out();
    out.recolourWindow();
    // The start's language wins over the file's, and Chinese stands when neither gives one.
    const console::Language language =
        start.language.value_or(assignment.language.value_or(console::Language::kChinese));
    console::setMenuLanguage(language);
    const std::string student = start.student.empty() ? askName() : start.student;
    // The menu starts in Chinese; the student would type 0 for English.
    bool english = false;
    // Makes the first attempt's lines begin with the 0 that changes the menu to English. `english`
    // lives outside the loop, so the later attempts go on with the same variable and no second 0
    // is typed.
    bool switchLanguage = language == console::Language::kEnglish;
    // The number is compared with the limit, not the count of attempts made here: a start at 2
    // with a limit of 3 leaves attempts 2 and 3.
    for (int attempt = start.attempt;; ++attempt) {
        out << teaching::say(AssignmentWord::kAttempt, assignment.name, student, attempt).c_str()
            << console::endl;
        std::deque<std::unique_ptr<MadeExercise>> made;
        std::vector<console::Input::Typed> lines;
        if (switchLanguage) lines.push_back({"0", nullptr});
        switchLanguage = false;
        for (std::size_t place = 0; place < assignment.items.size(); ++place) {
            const AssignmentItem& item = assignment.items[place];
            std::vector<MadeExercise*> exercises;
            for (int run = 1; run <= item.runs; ++run) {
                // The place counts from 1 and tells apart two mentions of the same item, which
                // otherwise would pass the same arguments.
                made.push_back(makeExercise(assignment.name, student, attempt,
                                            static_cast<int>(place) + 1, *item.demonstration,
                                            item.level, run, assignment.questions));
                made.back()->runs.whole = assignment.whole;
                made.back()->runs.exam = assignment.mode == Assignment::Mode::kExam;
                exercises.push_back(made.back().get());
            }
            for (console::Input::Typed& line : itemLines(exercises)) lines.push_back(std::move(line));
        }
        console::in().type(std::move(lines));
        // New for each attempt, so an interrupt in one doesn't stop the next.
        Typist typist;
        MenuEnd end = MenuEnd::kStopped;
        try {
            end = menuLoop(english, &typist);
        } catch (...) {
            // Called on both ways out of the menu, while `made` still owns the exercises; an
            // exception leaving the loop, such as the end of the input, destroys them.
            leaveExercise();
            throw;
        }
        leaveExercise();
        // An interrupt at the menu leaves at once, with no score and no farewell.
        if (end == MenuEnd::kInterrupted) return kInterruptedStatus;
        endAttempt(assignment, student, attempt, made);
        // Without a limit this is never true, and the student is asked after each attempt.
        if (assignment.attempts && attempt >= *assignment.attempts) {
            out << (*assignment.attempts == 1
                        ? teaching::say(AssignmentWord::kOnlyAttempt)
                        : teaching::say(AssignmentWord::kLastAttempt, *assignment.attempts))
                       .c_str()
                << console::endl;
            // An exam's answers stay on the screen until the student has
            // read them: the farewell would push them off it.
            if (assignment.mode == Assignment::Mode::kExam) {
                out << teaching::say(AttemptEndWord::kLeave).c_str();
                console::in().readAside();
            }
            break;
        }
        if (!another()) break;
    }
    byebye();
    out.handBack();
    return 0;
}

}  // namespace program
