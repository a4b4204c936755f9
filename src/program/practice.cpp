#include "program/practice.h"

#include <ctime>
#include <memory>
#include <set>

#include "console/characters.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "program/demonstrations.h"
#include "program/exercises.h"
#include "program/farewell.h"
#include "program/menu.h"
#include "program/practice_plan.h"
#include "program/practice_words.h"
#include "teaching/random.h"
#include "teaching/words.h"

namespace program {

namespace {

// How many candidate exercises are made, at each level, to find one that
// asks about the rule aimed at.
constexpr int kCandidates = 12;

// Goes on while the exercise's lines are typed; Ctrl-C in the
// demonstration ends the practice there.
class Typist final : public MenuDriver {
   public:
    bool goOn() override { return !stopped && console::in().typing(); }
    void interrupted() override {
        console::in().dropTyped();
        stopped = true;
    }
    bool stopped = false;
};

std::string ruleWords(const std::string& id) {
    const KnownRule* known = knownRule(id);
    return known != nullptr ? known->rule->words(console::menuLanguage()) : id;
}

}  // namespace

std::unique_ptr<MadeExercise> aimedExercise(const std::string& rule,
                                            const teaching::Demonstration& demonstration,
                                            int level, std::uint64_t& seeds) {
    for (const int tried : {level, level == 3 ? 2 : 3, level == 1 ? 2 : 1}) {
        for (int k = 0; k < kCandidates; ++k) {
            // Odd and even exercises differ for some items (a balanced line,
            // an unbalanced one): both are tried.
            std::unique_ptr<MadeExercise> made =
                seededExercise(demonstration, tried, k % 2 + 1, ++seeds, 30);
            for (const teaching::Question& question : askedQuestions(*made))
                if (rule == question.explanation) return made;
        }
    }
    return nullptr;
}

namespace {

// The demonstrations with exercises, in turn, for the practice of no rule
// in particular.
const teaching::Demonstration& inTurn(std::size_t k) {
    std::vector<const teaching::Demonstration*> assignable;
    for (const teaching::Demonstration* demonstration : demonstrations())
        if (demonstration->assignable != nullptr) assignable.push_back(demonstration);
    return *assignable[k % assignable.size()];
}

void say(const std::string& words) {
    console::out() << words.c_str() << console::endl;
}

}  // namespace

std::vector<std::string> masteryLines(const std::map<std::string, RuleState>& states,
                                      long long today) {
    std::vector<std::string> lines = {teaching::say(PracticeWord::kTable)};
    for (const KnownRule& known : knownRules()) {
        const auto found = states.find(known.rule->id);
        std::string state;
        if (found == states.end()) {
            state = teaching::say(PracticeWord::kNeverAsked);
        } else if (found->second.mastered) {
            state = found->second.due(today)
                        ? teaching::say(PracticeWord::kDueNow)
                        : teaching::say(PracticeWord::kMastered, dayText(found->second.dueDay));
        } else {
            int right = 0;
            for (const auto& answer : found->second.last) right += answer.first ? 1 : 0;
            state = teaching::say(PracticeWord::kNotYet, right, found->second.last.size());
        }
        lines.push_back("\t  " + std::string(known.rule->words(console::menuLanguage())) + ": " +
                        state);
    }
    return lines;
}

int runPractice(std::vector<RuleAnswer> history, std::optional<console::Language> language) {
    console::Output& out = console::out();
    out.recolourWindow();
    const long long today = utcDay(std::time(nullptr));
    PracticePlan plan(std::move(history), today);
    bool english = language == console::Language::kEnglish;
    console::setMenuLanguage(english ? console::Language::kEnglish : console::Language::kChinese);
    const auto table = [&] {
        setYellowon5f();
        for (const std::string& line : masteryLines(plan.states(), today)) say(line);
        setWhiteon5f();
    };
    // The seeds of practice: new ones at each session.
    std::uint64_t seeds =
        teaching::fnv1a("practice " + std::to_string(static_cast<long long>(std::time(nullptr))));
    // The exercise under way, whose answers the plan has not had yet: at an
    // end in its middle (Ctrl-C, the end of the input) the table counts
    // the answers given, as the record holds them.
    std::unique_ptr<MadeExercise> made;
    bool counted = true;
    const auto count = [&] {
        if (counted || made == nullptr) return;
        counted = true;
        plan.addExercise(made->runs.answers, *made->demonstration);
    };
    try {
        {
            int mastered = 0;
            int due = 0;
            for (const auto& [rule, state] : plan.states()) {
                mastered += state.mastered ? 1 : 0;
                due += state.due(today) ? 1 : 0;
            }
            say(teaching::say(PracticeWord::kStart, mastered, knownRules().size(), due));
        }
        std::set<std::string> passedOver;  // rules no exercise could be found for
        std::size_t free = 0;
        for (;;) {
            made = nullptr;
            const std::optional<std::string> rule = plan.next(passedOver);
            if (rule) {
                const teaching::Demonstration& demonstration = *knownRule(*rule)->demonstration;
                made = aimedExercise(*rule, demonstration, plan.level(demonstration), seeds);
                if (made == nullptr) {
                    passedOver.insert(*rule);
                    continue;
                }
                say(teaching::say(PracticeWord::kAiming, ruleWords(*rule),
                                  demonstration.title(console::menuLanguage()),
                                  made->runs.level));
            } else {
                // Everything met is mastered and nothing is due.
                if (free == 0) say(teaching::say(PracticeWord::kFree));
                made = seededExercise(inTurn(free++), 3, 1, ++seeds, 30);
            }
            const std::map<std::string, RuleState> before = plan.states();
            console::in().type(itemLines({made.get()}));
            counted = false;
            Typist typist;
            const MenuEnd end = menuLoop(english, &typist);
            leaveExercise();
            count();
            if (end == MenuEnd::kInterrupted) {
                // Ctrl-C at the menu: the terminal is handed back already.
                for (const std::string& line : masteryLines(plan.states(), today)) say(line);
                return kInterruptedStatus;
            }
            // The rules the run asked, and what changed.
            std::set<std::string> asked;
            std::string names;
            for (const auto& answer : made->runs.answers)
                if (asked.insert(answer.rule).second)
                    names += (names.empty() ? "" : teaching::say(PracticeWord::kBetween)) +
                             ruleWords(answer.rule);
            if (!names.empty()) say(teaching::say(PracticeWord::kAsked, names));
            for (const std::string& id : asked) {
                const bool was = before.count(id) != 0 && before.at(id).mastered;
                const bool is = plan.states().at(id).mastered;
                if (is && !was) say(teaching::say(PracticeWord::kNowMastered, id, ruleWords(id)));
                if (was && !is)
                    say(teaching::say(PracticeWord::kNoLongerMastered, id, ruleWords(id)));
            }
            if (typist.stopped) break;
            out << teaching::say(PracticeWord::kNextOrEnd).c_str();
            const std::string reply =
                console::utf8Text(console::in().readAside(), console::in().encoding());
            if (reply.find_first_of("qQ") != std::string::npos) break;
        }
    } catch (const console::EndOfInput&) {
        leaveExercise();
        count();
        table();
        throw;
    } catch (const console::Interrupted&) {
        leaveExercise();
        count();
    }
    table();
    byebye();
    out.handBack();
    return 0;
}

}  // namespace program
