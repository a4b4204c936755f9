/*
 * Tells whether a file's answers fit the exercises that its runs name. Each exercise is made again
 * from its record, and the questions it asks are compared in order with the recorded answers. One
 * record that does not hold makes the whole file "no"; a file with no such record gives "",
 * neither yes nor no.
 */
#include "program/report_check.h"

#include <memory>
#include <vector>

#include "program/demonstrations.h"
#include "program/exercises.h"
#include "teaching/question.h"

namespace program {

namespace {

// Whether the file's answers are those of the exercise made again.
bool holds(const ExerciseRecord& record) {
    const teaching::Demonstration* demonstration = chosen(record.item).demonstration;
    if (demonstration == nullptr || demonstration->assignable == nullptr) return false;
    if (record.level < 1 || record.level > 3) return false;
    const std::unique_ptr<MadeExercise> made =
        makeExercise(record.assignment, record.student, record.attempt, record.place,
                     *demonstration, record.level, record.exercise, record.questions);
    if (teaching::seedText(made->runs.seed) != record.seed) return false;
    // Set before askedQuestions, which works from `made` as it then stands.
    made->runs.whole = record.whole;
    const std::vector<teaching::Question> asked = askedQuestions(*made);
    // A run cut short has fewer answers than questions; none has more.
    if (record.answers.size() > asked.size()) return false;
    for (std::size_t i = 0; i < record.answers.size(); ++i) {
        const ExerciseRecord::Answer& answer = record.answers[i];
        const teaching::Question& question = asked[i];
        if (answer.kind != question.kind || answer.expected != question.expected) return false;
        const std::optional<std::string> normal = teaching::normalReply(question, answer.given);
        // When normalReply gives no value, the record must hold an empty answer, and the next
        // check wants it marked wrong.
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
