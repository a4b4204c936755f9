/*
 * Chooses the rule that practice aims at next and the level of each demonstration, from the
 * student's answers. The constructor and addExercise derive the states from the whole history with
 * masteryOf, and next reads those states beside the list of known rules. runs_ holds the highest
 * run number so far, so that the runs of later exercises are numbered on from the history. The
 * levels are not in the history: they start at 1 with each plan.
 */
#include "program/practice_plan.h"

#include <algorithm>

#include "program/demonstrations.h"

namespace program {

const std::vector<KnownRule>& knownRules() {
    static const std::vector<KnownRule> rules = [] {
        std::vector<KnownRule> all;
        for (const teaching::Demonstration* demonstration : demonstrations())
            for (const auto* kinds : {&demonstration->kinds, &demonstration->wholeKinds})
                for (const teaching::QuestionKind& kind : *kinds)
                    for (const teaching::Rule& rule : kind.rules) {
                        // The first demonstration to bring a rule id keeps it. The list points
                        // into the demonstrations' own kinds, so these must outlive it.
                        const bool known =
                            std::any_of(all.begin(), all.end(), [&](const KnownRule& r) {
                                return std::string(r.rule->id) == rule.id;
                            });
                        if (!known) all.push_back({&rule, demonstration});
                    }
        return all;
    }();
    return rules;
}

const KnownRule* knownRule(const std::string& id) {
    for (const KnownRule& known : knownRules())
        if (id == known.rule->id) return &known;
    return nullptr;
}

PracticePlan::PracticePlan(std::vector<RuleAnswer> history, long long today)
    : history_(std::move(history)), today_(today) {
    for (const RuleAnswer& answer : history_) runs_ = std::max(runs_, answer.run);
    states_ = masteryOf(history_);
}

std::optional<std::string> PracticePlan::next(const std::set<std::string>& passedOver) const {
    const auto open = [&](const std::string& rule) {
        // A rule of the history that no demonstration asks about is skipped, as no exercise could
        // be aimed at it.
        return passedOver.count(rule) == 0 && knownRule(rule) != nullptr;
    };
    // Not mastered: the most recent wrong answer first, then those never
    // answered wrong (on their way).
    const std::string* weakest = nullptr;
    // Below -1, so that a rule whose lastWrong is -1 can still be chosen; on a tie the strict
    // comparison keeps the smaller id.
    long long latest = -2;
    for (const auto& [rule, state] : states_) {
        if (state.mastered || !open(rule)) continue;
        if (state.lastWrong > latest) {
            latest = state.lastWrong;
            weakest = &rule;
        }
    }
    if (weakest != nullptr) return *weakest;
    // Due for review: the longest due first.
    const std::string* due = nullptr;
    for (const auto& [rule, state] : states_) {
        if (!state.due(today_) || !open(rule)) continue;
        if (due == nullptr || state.dueDay < states_.at(*due).dueDay) due = &rule;
    }
    if (due != nullptr) return *due;
    // New: in the demonstrations' order.
    for (const KnownRule& known : knownRules())
        if (states_.count(known.rule->id) == 0 && open(known.rule->id)) return known.rule->id;
    return std::nullopt;
}

void PracticePlan::addExercise(const std::vector<teaching::ExerciseRuns::Answered>& answers,
                               const teaching::Demonstration& demonstration) {
    int wrong = 0;
    // Taken once, as runs_ grows inside the loop: after run 7, answers of runs 1, 1, 2 become 8,
    // 8, 9.
    long long first = runs_;
    for (const teaching::ExerciseRuns::Answered& answer : answers) {
        const long long run = first + static_cast<long long>(answer.run);
        history_.push_back({answer.rule, answer.right, today_, run});
        runs_ = std::max(runs_, run);
        wrong += answer.right ? 0 : 1;
    }
    states_ = masteryOf(history_);
    int& level = levels_[demonstration.name];
    // A demonstration not seen before was just put in with 0.
    if (level == 0) level = 1;
    if (answers.empty()) return;
    // Of 5 answers, 2 wrong keep the level (4 < 5) and 3 wrong lower it (6 >= 5).
    if (wrong == 0)
        level = std::min(3, level + 1);
    else if (2 * wrong >= static_cast<int>(answers.size()))
        level = std::max(1, level - 1);
}

int PracticePlan::level(const teaching::Demonstration& demonstration) const {
    const auto found = levels_.find(demonstration.name);
    return found == levels_.end() || found->second == 0 ? 1 : found->second;
}

}  // namespace program
