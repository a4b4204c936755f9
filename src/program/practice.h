// Practice to mastery (sqstack --practice --record=FILE): from the
// student's history in FILE, exercises that go where the student is weak
// (practice_plan.h), each aimed at a rule by making candidate exercises and
// keeping one whose run asks about it; after each run the rules it asked
// and what changed; at the end (q, Ctrl-C or the end of the input) the
// student's table of the rules.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/platform/language.h"
#include "program/exercises.h"
#include "program/mastery.h"

namespace program {

// The whole session on the installed console and views (the record among
// them): returns the exit status, 0.
int runPractice(std::vector<RuleAnswer> history, std::optional<console::Language> language);

// An exercise of `demonstration` whose runs ask about `rule`, made from
// the seeds after `seeds` (which it counts on): candidates at `level`
// first, then at the other levels; null when none asks about it.
std::unique_ptr<MadeExercise> aimedExercise(const std::string& rule,
                                            const teaching::Demonstration& demonstration,
                                            int level, std::uint64_t& seeds);

// The mastery table's lines for `states` on `today`, in the menu's language:
// every rule the demonstrations ask about, under four headings (not
// mastered yet, due for review, mastered, never asked), each rule's words
// broken into lines of `width` columns after their indent.
std::vector<std::string> masteryLines(const std::map<std::string, RuleState>& states,
                                      long long today, int width);

// The same table as a "mastery" event (doc/trace-events.md): the rules
// under their headings, in the menu's language, each with its state, the
// line of the counts, and the states in short (`summary`). `when` is
// "start", "run" or "end".
std::string masteryEvent(const std::map<std::string, RuleState>& states, long long today,
                         const char* when);

}  // namespace program
