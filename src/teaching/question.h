// A question of the quiz: what it asks about the step to come, the form its
// answer takes, the right answer, the picture of the state the step finds,
// and the rule that decides the step, with its reason from the state. A reply
// is read in any of its form's ways, in either language: symbols (<, y, AB,
// d) and words (push, 入栈, yes, 是, A to B, down, 下).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teaching {

// The kinds of answer, each with its ways of writing it.
enum class AnswerForm {
    kNumber,     // an integer: 60
    kCharacter,  // one character, its case and all; a blank as space or 空格
    kDigit,      // a digit of the base (0-9, a-z, A-Z), or its value in decimal
    kYesNo,      // y, yes, 是 (y); n, no, 否 (n)
    kRelation,   // <, push, 入栈; >, reduce, 归约; =, pair, 配对
    kPegs,       // the pegs from and to: AB, A to B, A->B, a b (AB)
    kPushSkip,   // p, push, 装入 (p); s, skip, 跳过 (s)
    kColumn,     // a whole number from 1 to the limit
    kWay,        // r, right, 右; d, down, 下; l, left, 左; u, up, 上; b, back, 回退
    kSymbols,    // symbols separated by blanks, a run of blanks as one: # + ( -
};

// The form's short fixed name, as the events give it ("relation").
const char* formName(AnswerForm form);

class Question {
   public:
    // A short fixed name of the kind of question ("pop-value").
    const char* kind = "";
    // The words asked, in the menu's language.
    std::string text;
    AnswerForm form = AnswerForm::kNumber;
    // kColumn: the largest column; kDigit: the base.
    int limit = 0;
    // The right answer in its normal form (what normalReply gives for it).
    std::string expected;
    // Screen lines shown before the question: the state the step finds.
    // Step mode shows them before the step too, unless the step's own line
    // already shows that state (`picturedByItsLine`).
    std::vector<std::string> picture;
    bool picturedByItsLine = false;
    // The rule that decides the step: a short fixed name, and its words for
    // this state (one or two lines of the trace at 80 columns).
    const char* explanation = "";
    std::vector<std::string> reason;
    // The words that answer one wrong answer in particular (its normal
    // form), in place of `reason`: why the column a student gave is not the
    // one.
    std::vector<std::pair<std::string, std::vector<std::string>>> reasonsFor;
    // A question about the whole run, asked after its steps' questions: it
    // counts in the run's score, but not against the most a run asks, and
    // no exercise's plan chooses it.
    bool aboutRun = false;

    // The line of the run's listing the step is about to run (0: none), and
    // the code that decides the step, which a reason names first when the
    // code is shown: the line whose condition decided (0: `codeLine`), how
    // (it holds, it does not, it gives a value, or the line just runs), and
    // the line that runs because of it (0: none).
    enum class Decides { kRuns, kHolds, kFails, kGives };
    int codeLine = 0;
    int decidingLine = 0;
    Decides decides = Decides::kRuns;
    std::string gives;  // kGives: the value, as the reason shows it
    int nextLine = 0;

    // The rule's words after `answer` (a normal form; empty for an empty
    // reply).
    const std::vector<std::string>& reasonAfter(const std::string& answer) const;

    // The few answers a page may offer as buttons (none for open answers).
    std::vector<std::string> choices() const;
    // The ways of writing an answer, as words for the menu's language
    // ("< (push), > (reduce) or = (pair)").
    std::string forms() const;
};

// A reply (UTF-8, as typed) in its normal form: "<" for "push", "AB" for
// "a to b", "\x20" for "space"; nothing when it is in none of the forms.
// It is read after width folding: full-width letters, digits and signs
// ("２", "ＡＢ", "＜") as their ASCII forms, the ideographic blank as a
// blank; but a character that is itself the answer stays as typed.
// An empty reply is in none of them. A reply of blanks alone is the blank
// where the answer is a character (as "space"), and empty elsewhere. Symbols
// are kept as typed (after width folding), each run of blanks between them
// made one blank.
std::optional<std::string> normalReply(const Question& question, const std::string& reply);

// Whether `reply` asks to be shown the answer: it is empty, or blanks alone
// where the answer is no character.
bool showMe(const Question& question, const std::string& reply);

}  // namespace teaching
