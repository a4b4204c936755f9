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
#include "teaching/json.h"
#include "teaching/random.h"
#include "teaching/screen.h"
#include "teaching/view.h"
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

namespace {

// An exercise of practice: its runs ask the questions about whole runs too.
std::unique_ptr<MadeExercise> practiceExercise(const teaching::Demonstration& demonstration,
                                               int level, int number, std::uint64_t seed) {
    std::unique_ptr<MadeExercise> made = seededExercise(demonstration, level, number, seed, 30);
    made->runs.whole = true;
    return made;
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
                practiceExercise(demonstration, tried, k % 2 + 1, ++seeds);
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

// The columns of a rule's line of the table, after its tab and indent.
int tableWidth() {
    return teaching::Screen().lineWidth() + 2;
}

// Says `words`, each of its lines that starts with a tab broken into
// lines of the window's width, continued under their start.
void say(const std::string& words) {
    std::string shown;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = words.find('\n', from);
        const std::string line = words.substr(from, end == std::string::npos ? end : end - from);
        if (line.size() > 1 && line[0] == '\t' && line[1] != ' ') {
            const std::vector<std::string> parts =
                teaching::wrapLine(line.substr(1), tableWidth() + 2,
                                   teaching::Screen::kContinuationIndent);
            for (std::size_t i = 0; i < parts.size(); ++i)
                shown += (i == 0 ? "\t" : "\n\t  ") + parts[i];
        } else {
            shown += line;
        }
        if (end == std::string::npos) break;
        shown += '\n';
        from = end + 1;
    }
    console::out() << shown.c_str() << console::endl;
}

}  // namespace

namespace {

// The table's groups, in the order shown: the rules to work on first.
enum Group { kNotYet, kDue, kMastered, kNeverAsked, kGroups };
const PracticeWord kHeadings[kGroups] = {PracticeWord::kNotYetGroup, PracticeWord::kDueGroup,
                                         PracticeWord::kMasteredGroup,
                                         PracticeWord::kNeverAskedGroup};
// The groups' names in the mastery event.
const char* const kGroupNames[kGroups] = {"not-yet", "due", "mastered", "never-asked"};

// A rule of the table: its state (null: never asked) and the words after
// the rule's own (when it is due, how many of the last answers were right).
struct TableRule {
    const teaching::Rule* rule;
    const RuleState* state;
    std::string note;
};

// Every rule the demonstrations ask about in its group, each group in the
// menu's order.
std::vector<TableRule> tableOf(const std::map<std::string, RuleState>& states, long long today,
                               Group group) {
    std::vector<TableRule> rules;
    for (const KnownRule& known : knownRules()) {
        const auto found = states.find(known.rule->id);
        TableRule rule{known.rule, found == states.end() ? nullptr : &found->second, ""};
        Group in = kNeverAsked;
        if (rule.state == nullptr) {
        } else if (rule.state->due(today)) {
            in = kDue;
        } else if (rule.state->mastered) {
            in = kMastered;
            rule.note = teaching::say(PracticeWord::kMastered, dayText(rule.state->dueDay));
        } else {
            in = kNotYet;
            int right = 0;
            for (const auto& answer : rule.state->last) right += answer.first ? 1 : 0;
            rule.note = teaching::say(PracticeWord::kNotYet, right, rule.state->last.size());
        }
        if (in == group) rules.push_back(std::move(rule));
    }
    return rules;
}

// The words of a text of the table without the line end and tab it starts
// with on the screen, and the blanks before a note.
std::string bare(std::string words) {
    words.erase(0, words.find_first_not_of("\n\t "));
    return words;
}

// What the session's first line says: the rules mastered of all, and due.
std::string countsLine(const std::map<std::string, RuleState>& states, long long today) {
    int mastered = 0;
    int due = 0;
    for (const auto& [rule, state] : states) {
        mastered += state.mastered ? 1 : 0;
        due += state.due(today) ? 1 : 0;
    }
    return teaching::say(PracticeWord::kStart, mastered, knownRules().size(), due);
}

}  // namespace

std::vector<std::string> masteryLines(const std::map<std::string, RuleState>& states,
                                      long long today, int width) {
    std::vector<std::string> lines = {teaching::say(PracticeWord::kTable)};
    for (int group = 0; group < kGroups; ++group) {
        const std::vector<TableRule> rules = tableOf(states, today, static_cast<Group>(group));
        if (rules.empty()) continue;
        lines.push_back(teaching::say(kHeadings[group]));
        // Each rule on its lines, indented under its heading.
        for (const TableRule& rule : rules) {
            const std::vector<std::string> parts =
                teaching::wrapLine(rule.rule->words(console::menuLanguage()) + rule.note, width,
                                   teaching::Screen::kContinuationIndent);
            for (std::size_t i = 0; i < parts.size(); ++i)
                lines.push_back((i == 0 ? "\t  " : "\t    ") + parts[i]);
        }
    }
    return lines;
}

std::string masteryEvent(const std::map<std::string, RuleState>& states, long long today,
                         const char* when) {
    teaching::JsonWriter json;
    json.beginObject();
    json.key("event").name("mastery");
    json.key("when").name(when);
    json.key("today").value(dayText(today));
    json.key("line").value(bare(countsLine(states, today)));
    json.key("heading").value(bare(teaching::say(PracticeWord::kTable)));
    json.key("groups").beginArray();
    for (int group = 0; group < kGroups; ++group) {
        const std::vector<TableRule> rules = tableOf(states, today, static_cast<Group>(group));
        if (rules.empty()) continue;
        json.beginObject();
        json.key("group").name(kGroupNames[group]);
        json.key("heading").value(bare(teaching::say(kHeadings[group])));
        json.key("rules").beginArray();
        for (const TableRule& rule : rules) {
            json.beginObject();
            json.key("rule").value(rule.rule->id);
            json.key("words").value(rule.rule->words(console::menuLanguage()));
            if (!rule.note.empty()) json.key("note").value(bare(rule.note));
            if (rule.state != nullptr) {
                json.key("last").beginArray();
                for (const auto& answer : rule.state->last) json.value(answer.first);
                json.endArray();
                if (rule.state->mastered) json.key("review").value(dayText(rule.state->dueDay));
            }
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    // The states in short, for a learning system to keep.
    json.key("summary").beginObject();
    json.key("v").value(1);
    json.key("rules").beginArray();
    for (const ShortRule& rule : shortHistory(states)) {
        if (knownRule(rule.rule) == nullptr) continue;
        json.beginArray();
        json.value(rule.rule);
        json.value(rule.answers);
        if (rule.day != kUnknownDay) json.value(dayText(rule.day));
        json.endArray();
    }
    json.endArray();
    json.endObject();
    json.endObject();
    return std::string(json.text());
}

int runPractice(std::vector<RuleAnswer> history, std::optional<console::Language> language) {
    console::Output& out = console::out();
    out.recolourWindow();
    const long long today = utcDay(std::time(nullptr));
    PracticePlan plan(std::move(history), today);
    bool english = language == console::Language::kEnglish;
    console::setMenuLanguage(english ? console::Language::kEnglish : console::Language::kChinese);
    // The table of the rules, on the screen and for the page.
    const auto tell = [&](const char* when) {
        teaching::sendSessionEvent(masteryEvent(plan.states(), today, when));
    };
    const auto table = [&] {
        setYellowon5f();
        for (const std::string& line : masteryLines(plan.states(), today, tableWidth())) say(line);
        setWhiteon5f();
        tell("end");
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
        say(countsLine(plan.states(), today));
        tell("start");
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
                made = practiceExercise(inTurn(free++), 3, 1, ++seeds);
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
                for (const std::string& line : masteryLines(plan.states(), today, tableWidth())) say(line);
                tell("end");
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
            tell("run");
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
