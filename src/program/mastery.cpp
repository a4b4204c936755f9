#include "program/mastery.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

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

std::vector<ShortRule> shortHistory(const std::map<std::string, RuleState>& states) {
    std::vector<std::pair<long long, ShortRule>> placed;  // by their last wrong answer
    for (const auto& [rule, state] : states) {
        ShortRule short_{rule, "", kUnknownDay};
        long long place = -1;
        if (state.mastered) {
            // Right answers in as few runs as mastery asks: the first run
            // takes the rest.
            const int runs = kMasteryRules.fewestRuns;
            short_.answers.assign(static_cast<std::size_t>(kMasteryRules.lastRight - runs + 1), 'r');
            for (int k = 1; k < runs; ++k) short_.answers += ".r";
            short_.day = state.dueDay - kMasteryRules.reviewDays;
        } else {
            // The last answers as they came, in their runs; a wrong answer
            // before them, when there was one, in a run of its own (it
            // counts for the order, not among the last).
            bool wrongAmongLast = false;
            for (const auto& entry : state.last) wrongAmongLast = wrongAmongLast || !entry.first;
            if (state.wrong > 0 && !wrongAmongLast) short_.answers = "w";
            for (std::size_t k = 0; k < state.last.size(); ++k) {
                const bool newRun = k == 0 ? !short_.answers.empty()
                                           : state.last[k].second != state.last[k - 1].second;
                if (newRun) short_.answers += '.';
                short_.answers += state.last[k].first ? 'r' : 'w';
            }
            place = state.lastWrong;
        }
        if (!short_.answers.empty()) placed.emplace_back(place, std::move(short_));
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShortRule> rules;
    for (auto& entry : placed) rules.push_back(std::move(entry.second));
    return rules;
}

bool isShortAnswers(const std::string& answers) {
    // Letters, one run after another, no run empty; no more of them than a
    // state in short takes.
    bool letter = false;
    int letters = 0;
    for (const char c : answers) {
        if (c == 'r' || c == 'w') {
            letter = true;
            if (++letters > kMasteryRules.lastRight + 1) return false;
        } else if (c == '.' && letter) {
            letter = false;
        } else {
            return false;
        }
    }
    return letter;
}

long long shortAnswers(const std::vector<ShortRule>& rules, long long run,
                       std::vector<RuleAnswer>& out) {
    for (const ShortRule& rule : rules) {
        ++run;
        for (const char c : rule.answers) {
            if (c == '.')
                ++run;
            else
                out.push_back({rule.rule, c == 'r', rule.day, run});
        }
    }
    return run;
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
