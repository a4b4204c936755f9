// Mastery of a rule and where practice goes next: the rules of mastery on
// sequences of answers, and simulated students (one who always answers a
// rule wrong, one who answers everything right) against the plan and the
// exercises it aims.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "program/demonstrations.h"
#include "program/mastery.h"
#include "program/practice.h"
#include "program/practice_plan.h"

namespace {

using program::RuleAnswer;

TEST(Mastery, TheLastThreeRightInTwoRunsThenReviewEveryThreeDays) {
    // (right, run, day) of one rule's answers, and what they make of it.
    const struct {
        std::vector<std::tuple<bool, long long, long long>> answers;
        bool mastered;
        long long dueDay;  // when mastered
    } kCases[] = {
        {{{true, 1, 10}, {true, 1, 10}}, false, 0},
        {{{true, 1, 10}, {true, 1, 10}, {true, 1, 10}}, false, 0},  // one run
        {{{true, 1, 10}, {true, 1, 10}, {true, 2, 11}}, true, 14},
        {{{true, 1, 10}, {false, 1, 10}, {true, 2, 11}, {true, 2, 11}}, false, 0},
        {{{false, 1, 10}, {true, 2, 11}, {true, 2, 11}, {true, 3, 11}}, true, 14},
        // A wrong answer once mastered: not mastered again.
        {{{true, 1, 10}, {true, 1, 10}, {true, 2, 11}, {false, 3, 12}}, false, 0},
        // Right before it is due: no review; on the day it is due: one.
        {{{true, 1, 10}, {true, 1, 10}, {true, 2, 10}, {true, 3, 12}}, true, 13},
        {{{true, 1, 10}, {true, 1, 10}, {true, 2, 10}, {true, 3, 13}}, true, 16},
        {{{true, 1, 10}, {true, 1, 10}, {true, 2, 10}, {true, 3, 20}}, true, 23},
    };
    for (std::size_t k = 0; k < sizeof kCases / sizeof kCases[0]; ++k) {
        std::vector<RuleAnswer> answers;
        for (const auto& [right, run, day] : kCases[k].answers)
            answers.push_back({"r", right, day, run});
        const program::RuleState state = program::masteryOf(answers).at("r");
        EXPECT_EQ(kCases[k].mastered, state.mastered) << k;
        if (kCases[k].mastered) {
            EXPECT_EQ(kCases[k].dueDay, state.dueDay) << k;
        }
        EXPECT_EQ(state.mastered && 30 >= state.dueDay, state.due(30)) << k;
    }
    EXPECT_EQ(3, program::kMasteryRules.lastRight);
    EXPECT_EQ(2, program::kMasteryRules.fewestRuns);
    EXPECT_EQ(3, program::kMasteryRules.reviewDays);
}

TEST(Mastery, DaysAsTheRecordsWriteThem) {
    EXPECT_EQ(0, program::utcDay("1970-01-01T00:00:00Z"));
    EXPECT_EQ(20821, program::utcDay("2027-01-03T23:59:59Z"));
    EXPECT_EQ("2027-01-06", program::dayText(20824));
    EXPECT_EQ(program::kUnknownDay, program::utcDay("yesterday"));
    EXPECT_EQ(program::kUnknownDay, program::utcDay("2027-13-01T00:00:00Z"));
}

// What a rule's state holds for what comes next: mastered and when due,
// or the last answers' rights.
std::string seen(const std::map<std::string, program::RuleState>& states, const std::string& rule) {
    const auto found = states.find(rule);
    if (found == states.end()) return "never";
    const program::RuleState& state = found->second;
    if (state.mastered) return "mastered, due " + std::to_string(state.dueDay);
    std::string last;
    for (const auto& answer : state.last) last += answer.first ? 'r' : 'w';
    return "not yet " + last;
}

TEST(Mastery, AHistoryInShortMakesTheSameStatesAndGoesOnAsTheWholeOne) {
    const std::vector<std::string> rules = {"pop-takes-top", "hanoi-subproblem", "item-fits",
                                            "first-open-way"};
    std::mt19937 random(2027);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    for (int trial = 0; trial < 400; ++trial) {
        // A history: answers about the rules in turn, runs and days going on.
        std::vector<RuleAnswer> whole;
        long long run = 1;
        long long day = 50;
        const int n = static_cast<int>(random() % 24);
        for (int k = 0; k < n; ++k) {
            if (chance(40)) ++run;
            if (chance(15)) day += static_cast<long long>(random() % 4);
            whole.push_back({rules[random() % rules.size()], chance(75), day, run});
        }
        const std::map<std::string, program::RuleState> states = program::masteryOf(whole);
        const std::vector<program::ShortRule> summary = program::shortHistory(states);
        for (const program::ShortRule& rule : summary)
            EXPECT_TRUE(program::isShortAnswers(rule.answers)) << rule.answers;
        std::vector<RuleAnswer> inShort;
        long long shortRun = program::shortAnswers(summary, 0, inShort);
        // The same states, and where practice goes next, in the same order.
        const auto order = [&](const std::vector<RuleAnswer>& history) {
            program::PracticePlan plan(history, day);
            std::set<std::string> passed;
            std::vector<std::string> next;
            for (const program::KnownRule& known : program::knownRules())
                if (std::find(rules.begin(), rules.end(), known.rule->id) == rules.end())
                    passed.insert(known.rule->id);
            while (const auto rule = plan.next(passed)) {
                next.push_back(*rule);
                passed.insert(*rule);
            }
            return next;
        };
        EXPECT_EQ(order(whole), order(inShort)) << trial;
        // Then the same answers after both: the same states at every one.
        long long wholeRun = run;
        for (int k = 0; k < 12; ++k) {
            const bool newRun = k == 0 || chance(40);
            wholeRun += newRun ? 1 : 0;
            shortRun += newRun ? 1 : 0;
            if (chance(20)) day += static_cast<long long>(random() % 5);
            const std::string& rule = rules[random() % rules.size()];
            const bool right = chance(80);
            whole.push_back({rule, right, day, wholeRun});
            inShort.push_back({rule, right, day, shortRun});
            const auto a = program::masteryOf(whole);
            const auto b = program::masteryOf(inShort);
            for (const std::string& r : rules) EXPECT_EQ(seen(a, r), seen(b, r)) << trial << " " << k << " " << r;
        }
    }
    // A mastered rule in short: three right in two runs, on the day that
    // makes it due when it was; one answered wrong, then right in one run.
    const std::vector<RuleAnswer> history = {
        {"item-fits", true, 10, 1}, {"item-fits", true, 10, 2}, {"item-fits", true, 11, 3},
        {"pop-takes-top", false, 11, 3}, {"pop-takes-top", true, 12, 4}, {"pop-takes-top", true, 12, 4},
        {"pop-takes-top", true, 12, 4}};
    const std::vector<program::ShortRule> summary = program::shortHistory(program::masteryOf(history));
    ASSERT_EQ(2u, summary.size());
    EXPECT_EQ("item-fits", summary[0].rule);
    EXPECT_EQ("rr.r", summary[0].answers);
    EXPECT_EQ(11, summary[0].day);
    EXPECT_EQ("pop-takes-top", summary[1].rule);
    EXPECT_EQ("w.rrr", summary[1].answers);
    EXPECT_EQ(program::kUnknownDay, summary[1].day);
    for (const char* bad : {"", ".", "r.", ".r", "r..r", "rx", "R", "rrrrr", "w.r.r.r.r"})
        EXPECT_FALSE(program::isShortAnswers(bad)) << bad;
    for (const char* good : {"r", "w.rrr", "w.r.r.r", "rr.r"}) EXPECT_TRUE(program::isShortAnswers(good)) << good;
}

TEST(Practice, TheRulesNotMasteredFirstTheLatestWrongOfAll) {
    const long long today = 100;
    std::vector<RuleAnswer> history = {
        // end-reduces: wrong long ago; item-fits: wrong last; pop-takes-top:
        // mastered, due; first-open-way: mastered, not due.
        {"end-reduces", false, 90, 1},
        {"pop-takes-top", true, 90, 1}, {"pop-takes-top", true, 90, 1},
        {"pop-takes-top", true, 91, 2},
        {"first-open-way", true, 99, 2}, {"first-open-way", true, 99, 3},
        {"first-open-way", true, 99, 3},
        {"item-fits", false, 99, 3},
    };
    program::PracticePlan plan(history, today);
    EXPECT_EQ("item-fits", plan.next().value_or(""));
    EXPECT_EQ("end-reduces", plan.next({"item-fits"}).value_or(""));
    EXPECT_EQ("pop-takes-top", plan.next({"item-fits", "end-reduces"}).value_or(""));
    // Then the new rules, in the demonstrations' order.
    const std::string next = plan.next({"item-fits", "end-reduces", "pop-takes-top"}).value_or("");
    EXPECT_EQ(program::knownRules()[1].rule->id, next);
    EXPECT_NE("first-open-way", next);
}

// A simulated student's exercise: the plan's next rule, an exercise aimed
// at it, its questions answered by `answer(rule)`; returns the rules asked.
template <typename Answer>
std::set<std::string> practise(program::PracticePlan& plan, std::uint64_t& seeds, Answer answer,
                               std::string* aimed = nullptr) {
    // Rules no exercise asks about (a missing operand: the exercises'
    // expressions are whole) are passed over, as the practice does.
    static std::set<std::string> passedOver;
    std::optional<std::string> rule;
    std::unique_ptr<program::MadeExercise> made;
    const teaching::Demonstration* demonstration = nullptr;
    for (;;) {
        rule = plan.next(passedOver);
        if (!rule) return {};
        demonstration = program::knownRule(*rule)->demonstration;
        made = program::aimedExercise(*rule, *demonstration, plan.level(*demonstration), seeds);
        if (made != nullptr) break;
        EXPECT_EQ("missing-operand-is-zero", *rule);
        passedOver.insert(*rule);
    }
    if (aimed != nullptr) *aimed = *rule;
    std::vector<teaching::ExerciseRuns::Answered> answers;
    std::set<std::string> asked;
    for (const teaching::Question& question : program::askedQuestions(*made)) {
        answers.push_back({question.explanation, answer(std::string(question.explanation)), 1});
        asked.insert(question.explanation);
    }
    plan.addExercise(answers, *demonstration);
    return asked;
}

TEST(Practice, AnExerciseAimedAtARuleIsGivenUnanswered) {
    // Aiming runs the candidates in-process; the one kept must not carry
    // that rehearsal's runs and blank answers into the student's run.
    std::uint64_t seeds = 3;
    const program::KnownRule* pop = program::knownRule("pop-takes-top");
    ASSERT_NE(nullptr, pop);
    const auto made = program::aimedExercise("pop-takes-top", *pop->demonstration, 1, seeds);
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->runs.answers.empty());
    EXPECT_EQ(0u, made->runs.runs);
}

TEST(Practice, ARuleAlwaysAnsweredWrongIsAskedAgainWithinTwoRuns) {
    std::uint64_t seeds = 1;
    program::PracticePlan plan({}, 100);
    const std::string weak = "earlier-operator-reduces";
    // Everything right but `weak`: once it has been met wrong, one of the
    // next two exercises asks about it.
    int runs = 0;
    bool met = false;
    for (; runs < 60 && !met; ++runs)
        met = practise(plan, seeds, [&](const std::string& r) { return r != weak; }).count(weak) != 0;
    ASSERT_TRUE(met) << "never met in 60 runs";
    for (int round = 0; round < 3; ++round) {
        const std::set<std::string> first = practise(plan, seeds, [&](const std::string& r) { return r != weak; });
        const std::set<std::string> second =
            first.count(weak) != 0 ? first
                                   : practise(plan, seeds, [&](const std::string& r) { return r != weak; });
        EXPECT_TRUE(first.count(weak) != 0 || second.count(weak) != 0) << round;
    }
}

TEST(Practice, AllRightMastersAnItemThenOffersNoneOfItsRulesUntilDue) {
    std::uint64_t seeds = 7;
    program::PracticePlan plan({}, 100);
    const auto right = [](const std::string&) { return true; };
    // Every answer right: the plan goes through the rules; Hanoi's one rule
    // is mastered in its turn.
    const std::string hanoi = "hanoi-subproblem";
    int runs = 0;
    for (; runs < 100 && !(plan.states().count(hanoi) && plan.states().at(hanoi).mastered); ++runs)
        practise(plan, seeds, right);
    ASSERT_TRUE(plan.states().count(hanoi) && plan.states().at(hanoi).mastered) << runs;
    // The same day, and two days later, it is offered no more.
    for (int more = 0; more < 20; ++more) {
        std::string aimed;
        practise(plan, seeds, right, &aimed);
        EXPECT_NE(hanoi, aimed) << more;
    }
    program::PracticePlan twoDaysOn(plan.history(), 102);
    std::set<std::string> others;  // every rule but the ones due
    for (const program::KnownRule& known : program::knownRules()) others.insert(known.rule->id);
    others.erase(hanoi);
    EXPECT_FALSE(twoDaysOn.next(others).has_value());
    // Three days on it is due, and offered before any rule never met.
    program::PracticePlan threeDaysOn(plan.history(), 103);
    std::set<std::string> notDue;
    for (const auto& [id, state] : threeDaysOn.states())
        if (!state.mastered) notDue.insert(id);
    const std::optional<std::string> next = threeDaysOn.next(notDue);
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(threeDaysOn.states().at(*next).due(103)) << *next;
    EXPECT_TRUE(threeDaysOn.states().at(hanoi).due(103));
}

}  // namespace
