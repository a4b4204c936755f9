#include "program/attempt_end.h"

#include <vector>

#include "console/characters.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "program/assignment_words.h"
#include "program/attempt_end_words.h"
#include "teaching/screen.h"
#include "teaching/shown.h"
#include "teaching/trace.h"

namespace program {

namespace {

// The columns of a line after the tab that starts it, on an 80-column
// window that leaves its last column free.
constexpr int kColumns = 80 - 8 - 1;

// `text` after a tab and `indent` blanks, wrapped to the window, its
// continuation lines `hang` blanks further in.
void show(const std::string& text, int indent, int hang = 2) {
    console::Output& out = console::out();
    const std::string lead = "\t" + std::string(static_cast<std::size_t>(indent), ' ');
    const std::string further(static_cast<std::size_t>(hang), ' ');
    bool first = true;
    for (const std::string& line : teaching::wrapLine(text, kColumns - indent, hang)) {
        out << (lead + (first ? "" : further) + line).c_str() << console::endl;
        first = false;
    }
}

// A reply as typed, its blanks kept, a control character as the trace
// shows one (\xhh), which no terminal obeys.
std::string shownReply(const std::string& reply) {
    std::string shown;
    for (const int c : console::characters(reply, console::Encoding::utf8))
        shown += c == ' ' ? std::string(" ") : teaching::shownCharacter(c, console::Encoding::utf8);
    return shown;
}

}  // namespace

void endAttempt(const Assignment& assignment, const std::string& student, int attempt,
                const std::deque<std::unique_ptr<MadeExercise>>& made) {
    console::Output& out = console::out();
    int asked = 0;
    int right = 0;
    for (const auto& exercise : made) {
        asked += exercise->runs.asked;
        right += exercise->runs.right;
    }
    const bool exam = assignment.mode == Assignment::Mode::kExam;
    const std::string score = teaching::say(teaching::Word::kScore, right, asked);
    const auto sayScore = [&] {
        setYellowon5f();
        out << teaching::say(AssignmentWord::kScore, assignment.name, attempt, score).c_str()
            << console::endl;
        setWhiteon5f();
    };
    sayScore();
    if (exam && asked > 0) {
        out << console::endl;
        show(teaching::say(AttemptEndWord::kAnswers), 0);
        int number = 0;
        long long run = -1;
        for (const auto& exercise : made)
            for (const teaching::ExerciseRuns::ExamAnswer& answer : exercise->runs.examAnswers) {
                // The run's title over its questions.
                if (answer.run != run) show(answer.title, 0);
                run = answer.run;
                // "12. " and the question, the lines under it as far in.
                const std::string n = std::to_string(++number) + ". ";
                const int in = 1 + static_cast<int>(n.size());
                show(n + answer.question, 1, in - 1);
                show(teaching::say(AttemptEndWord::kReply, shownReply(answer.given), answer.verdict),
                     in);
                for (const std::string& line : answer.reason) show(line, in + 2);
            }
        // The score again under the answers, which take more than a screen.
        sayScore();
    }
    // What a page needs to show the attempt's end.
    teaching::emitSessionEvent("attempt-end", [&](teaching::JsonWriter& json) {
        json.key("assignment").value(assignment.name);
        json.key("student").value(student);
        json.key("attempt").value(attempt);
        json.key("mode").name(exam ? "exam" : "quiz");
        json.key("asked").value(asked);
        json.key("right").value(right);
        json.key("score").value(score);
        if (!exam) return;
        json.key("heading").value(teaching::say(AttemptEndWord::kAnswers));
        json.key("answers").beginArray();
        for (const auto& exercise : made)
            for (const teaching::ExerciseRuns::ExamAnswer& answer : exercise->runs.examAnswers) {
                json.beginObject();
                json.key("item").value(answer.item);
                json.key("run").value(answer.run);
                json.key("step").value(answer.step);
                json.key("title").value(answer.title);
                json.key("question").value(answer.question);
                json.key("given").value(answer.given);
                json.key("expected").value(answer.expected);
                json.key("right").value(answer.right);
                json.key("verdict").value(answer.verdict);
                json.key("reason").beginArray();
                for (const std::string& line : answer.reason) json.value(line);
                json.endArray();
                json.endObject();
            }
        json.endArray();
    });
}

}  // namespace program
