#include "program/mastery.h"

#include <cstdio>
#include <set>

#include "teaching/waits.h"

namespace program {

std::map<std::string, RuleState> masteryOf(const std::vector<RuleAnswer>& answers) {
    std::map<std::string, RuleState> states;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const RuleAnswer& answer = answers[i];
        RuleState& state = states[answer.rule];
        ++state.answers;
        state.last.emplace_back(answer.right, answer.run);
        if (state.last.size() > static_cast<std::size_t>(kMasteryRules.lastRight))
            state.last.erase(state.last.begin());
        // An answer of no known day counts as long ago: due at once.
        const long long day = answer.day == kUnknownDay ? 0 : answer.day;
        if (!answer.right) {
            ++state.wrong;
            state.mastered = false;
            state.lastWrong = static_cast<long long>(i);
            continue;
        }
        if (state.mastered) {
            // A review: a right answer on or after the day it was due.
            if (day >= state.dueDay) state.dueDay = day + kMasteryRules.reviewDays;
            continue;
        }
        std::set<long long> runs;
        bool allRight = state.last.size() == static_cast<std::size_t>(kMasteryRules.lastRight);
        for (const auto& [right, run] : state.last) {
            allRight = allRight && right;
            runs.insert(run);
        }
        if (allRight && runs.size() >= static_cast<std::size_t>(kMasteryRules.fewestRuns)) {
            state.mastered = true;
            state.dueDay = day + kMasteryRules.reviewDays;
        }
    }
    return states;
}

long long utcDay(std::time_t when) {
    const auto seconds = static_cast<long long>(when);
    return seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
}

long long utcDay(const std::string& iso) {
    int year = 0, month = 0, day = 0;
    char t = 0;
    if (iso.size() < 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &t) < 3)
        return kUnknownDay;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || year > 9999)
        return kUnknownDay;
    return teaching::daysSinceEpoch(year, month, day);
}

std::string dayText(long long day) {
    return teaching::dateOfDay(day);
}

}  // namespace program
