#include "teaching/quiz_view.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "console/characters.h"
#include "console/console.h"
#include "teaching/code.h"
#include "teaching/exercise.h"
#include "teaching/trace.h"
#include "teaching/waits.h"

namespace teaching {

namespace {

std::string quoted(const std::string& code) {
    return "`" + code + "`";
}

// The line of `listing` that decided `question`'s step, in words: "line 7:
// `w[k] <= T` holds, so line 8 runs: `Push(s, w[k]);`"; empty when the
// question names none.
std::string codeReason(const Listing& listing, const Question& question) {
    const int line = question.decidingLine > 0 ? question.decidingLine : question.codeLine;
    if (line <= 0 || line > listing.size()) return "";
    std::string words;
    switch (question.decides) {
        case Question::Decides::kRuns:
            return say(Word::kCodeRuns, line, quoted(listing.statement(line)));
        case Question::Decides::kHolds:
            words = say(Word::kCodeHolds, line, quoted(listing.condition(line)));
            break;
        case Question::Decides::kFails:
            words = say(Word::kCodeFails, line, quoted(listing.condition(line)));
            break;
        case Question::Decides::kGives:
            words = say(Word::kCodeGives, line, quoted(listing.condition(line)), question.gives);
            break;
    }
    const int next = question.nextLine;
    if (next <= 0 || next > listing.size()) return words;
    return say(Word::kCodeSoRuns, words, next, quoted(listing.firstStatement(next)));
}

}  // namespace

bool QuizView::asks() const {
    if (quiet_ || stepsAsked_ >= most_) return false;
    return plan_.empty() || std::binary_search(plan_.begin(), plan_.end(), seen_);
}

bool QuizView::wantsQuestions(const Run&) const {
    return asks();
}

bool QuizView::wantsRunQuestions(const Run&) const {
    return !quiet_ && runQuestions_;
}

bool QuizView::countsQuestions(const Run&) const {
    // A question not asked (past the most a run asks, or not planned) is
    // counted, not made.
    return !quiet_ && !asks();
}

void QuizView::pass(Run& run) {
    ++seen_;
    // The words of the most asked, once they are reached; the questions an
    // exercise did not plan go by without a word.
    if (stepsAsked_ >= most_ && notAsked_ == 0)
        run.visit().screen().show(say(Word::kNoMoreQuestions, most_));
    if (stepsAsked_ >= most_ || !plan_.empty()) ++notAsked_;
}

void QuizView::unasked(Run& run) {
    if (countsQuestions(run)) pass(run);
}

void QuizView::runStarted(Run&) {
    quiet_ = false;
    stepsAsked_ = 0;
    asked_ = 0;
    right_ = 0;
    notAsked_ = 0;
    seen_ = 0;
    most_ = kMostQuestions;
    plan_.clear();
    runQuestions_ = aboutRuns_;
    exam_ = false;
    // An assignment's exercise: its most, and the plan of this run; whether
    // it asks about whole runs, and whether it is an exam's.
    if (ExerciseRuns* exercise = currentExercise()) {
        most_ = exercise->questions;
        runQuestions_ = exercise->whole;
        exam_ = exercise->exam;
        if (exercise->runs < exercise->plans.size()) {
            plan_ = exercise->plans[exercise->runs];
            std::sort(plan_.begin(), plan_.end());
        }
        ++exercise->runs;
    }
}

void QuizView::asking(Run& run, const Question& question) {
    if (quiet_) return;
    if (question.aboutRun) {
        if (!runQuestions_) return;
    } else {
        if (!asks()) {
            pass(run);
            return;
        }
        ++seen_;
    }
    Screen& screen = run.visit().screen();
    // The question goes out before the events of its step.
    run.emit("note", [&](Event& e) {
        e.field("question", question.text).field("kind", question.kind);
        e.field("form", formName(question.form));
        e.custom("choices", [&question](JsonWriter& json) {
            json.beginArray();
            for (const std::string& choice : question.choices()) json.value(choice);
            json.endArray();
        });
        // A picture that is the step's own line (item 12's row, its action
        // still to come): a page shows it as the step's line at the question.
        if (question.picturedByItsLine && question.picture.size() == 1)
            e.field("row", question.picture.front());
        if (question.aboutRun) e.field("whole", true);
        if (exam_) e.field("exam", true);
        // The line of code the step is about to run.
        if (question.codeLine > 0) e.field("code_line", question.codeLine);
    });
    for (const std::string& line : question.picture) screen.show(line);
    const Listing* listing = run.listing();
    if (code_ && listing != nullptr && question.codeLine > 0 && question.codeLine <= listing->size())
        screen.showCode(question.codeLine, listing->text(question.codeLine));
    screen.show(say(Word::kAsk, question.text));
    console::Input& in = console::in();
    const Clock::time_point asked = Clock::now();
    std::string given;
    std::optional<std::string> answer;
    for (;;) {
        {
            const WaitForUser waiting;
            // The line read first: it may decide the input's encoding.
            const std::string reply = in.readAside();
            given = console::utf8Text(reply, in.encoding());
        }
        answer = normalReply(question, given);
        // An exam shows no answer: Enter alone asks again.
        if (answer || (!exam_ && showMe(question, given))) break;
        screen.show(say(Word::kAskAgain, question.forms()));
    }
    // Only an answered question counts (not one that Ctrl-C or the end of
    // the input cut).
    ++asked_;
    if (!question.aboutRun) ++stepsAsked_;
    const bool right = answer && *answer == question.expected;
    // The rule's words, after the line of code that decided when the code
    // is shown.
    std::vector<std::string> reason = question.reasonAfter(answer ? *answer : "");
    if (code_ && listing != nullptr) {
        std::string line = codeReason(*listing, question);
        if (!line.empty()) reason.insert(reason.begin(), std::move(line));
    }
    if (ExerciseRuns* exercise = currentExercise())
        exercise->answers.push_back({question.explanation, right, exercise->runs});
    const std::string verdict =
        right ? say(Word::kRight) : say(answer ? Word::kWrong : Word::kShown, question.expected);
    if (right) ++right_;
    // In an exam nothing tells right from wrong until the assignment's end.
    if (!exam_) {
        screen.show(verdict);
        if (!right)
            for (const std::string& line : reason) screen.show("  " + line);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    const long long step = run.emit("answer", [&](Event& e) {
        e.field("kind", question.kind).field("form", formName(question.form));
        e.field("question", question.text);
        e.field("expected", question.expected).field("given", given);
        e.field("answer", answer ? *answer : std::string());
        e.field("right", right).field("ms", static_cast<long long>(ms));
        e.field("at", utcNow());
        e.field("explanation", question.explanation);
        // The verdict's words as the quiz said them (in an exam, as the
        // assignment's end says them).
        e.field("verdict", verdict);
        // The rule's words as the trace said them (after a wrong or empty
        // reply; none after a right one).
        e.custom("reason", [&](JsonWriter& json) {
            json.beginArray();
            if (!right)
                for (const std::string& line : reason) json.value(line);
            json.endArray();
        });
        if (question.aboutRun) e.field("whole", true);
        if (exam_) e.field("exam", true);
    });
    if (ExerciseRuns* exercise = currentExercise(); exercise != nullptr && exam_) {
        ExerciseRuns::ExamAnswer kept;
        kept.item = run.item();
        kept.run = run.number();
        kept.step = step;
        kept.title = run.title().shown;
        kept.question = question.text;
        kept.given = given;
        kept.expected = question.expected;
        kept.right = right;
        kept.verdict = verdict;
        if (!right) kept.reason = reason;
        exercise->examAnswers.push_back(std::move(kept));
    }
}

void QuizView::quieted(Run&) {
    quiet_ = true;
}

void QuizView::endFields(Run&, JsonWriter& json) {
    if (asked_ == 0) return;
    json.key("asked").value(asked_);
    json.key("right").value(right_);
}

void QuizView::runEnded(Run& run, const char*) {
    if (ExerciseRuns* exercise = currentExercise()) {
        exercise->asked += asked_;
        exercise->right += right_;
    }
    // An exam's scores wait for the assignment's end.
    if (exam_ || (asked_ == 0 && notAsked_ == 0)) return;
    std::string score = say(Word::kScore, right_, asked_);
    if (notAsked_ > 0) score += say(Word::kNotAsked, notAsked_);
    run.visit().screen().show(score);
}

}  // namespace teaching
