// Where practice goes next: the rules not yet mastered first, those
// answered wrong most recently first of all; then the rules due for review,
// the longest due first; then the rules never asked, in the order of the
// demonstrations. And the level of each item: up after a run with every
// answer right, down after one with at least half of them wrong.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "program/mastery.h"
#include "teaching/demonstration.h"
#include "teaching/exercise.h"

namespace program {

// Every rule of the demonstrations' questions, each once, in their order,
// with the first demonstration that asks about it.
struct KnownRule {
    const teaching::Rule* rule;
    const teaching::Demonstration* demonstration;
};
const std::vector<KnownRule>& knownRules();
const KnownRule* knownRule(const std::string& id);

class PracticePlan {
   public:
    PracticePlan(std::vector<RuleAnswer> history, long long today);

    // The rule to aim at next, none of `passedOver`; none when every rule
    // met is mastered and none is due and none is new.
    std::optional<std::string> next(const std::set<std::string>& passedOver = {}) const;

    // An exercise's answers, in order (each names its run of the exercise).
    void addExercise(const std::vector<teaching::ExerciseRuns::Answered>& answers,
                     const teaching::Demonstration& demonstration);

    const std::map<std::string, RuleState>& states() const { return states_; }
    const std::vector<RuleAnswer>& history() const { return history_; }
    long long today() const { return today_; }
    // The level of an item: 1 at first.
    int level(const teaching::Demonstration& demonstration) const;

   private:
    std::vector<RuleAnswer> history_;
    std::map<std::string, RuleState> states_;
    std::map<std::string, int> levels_;  // by the demonstration's name
    long long today_;
    long long runs_ = 0;
};

}  // namespace program
