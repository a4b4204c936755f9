// The trace: the demonstrations tell what their stacks do as a stream of
// events, and views show them. The text trace (--trace) writes a line for
// the steps that have one, in its own colour, fitted to 80 columns, at most
// 400 a run; with --step it waits for the user after each. Event sinks (the
// --trace-json file, the web page's panel) get every event as one line of
// JSON. The cores never print and never look at the mode: a dialogue makes
// one Trace for each visit of its menu item and one TraceRun for each run,
// and hands its observers to the cores only when the trace is on.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/json.h"
#include "console/platform/streams.h"

namespace console {

// ---- configuration, by main (and tests) --------------------------------------

// The text trace on the screen: off, shown, or shown with a wait after each
// line. `keys` is where the answers to the waits come from; null: the lines
// the user types (which needs a terminal).
enum class TextTrace { kOff, kShown, kStepped };
void setTextTrace(TextTrace mode, StepSource* keys = nullptr);
// The text trace on or off (for tests).
void setTraceMode(bool on);
// The quiz (with the text trace): before the steps that have a question,
// the trace asks it and reads the answer from the input.
void setQuiz(bool on);
// A sink that gets every event from now on (null: none). A sink that fails
// is dropped after one line on standard error.
void setEventFile(EventSink* sink);
void setEventPage(EventSink* sink);
// Marks each step's trace line for a terminal that knows the mark (the web
// page's): a private OSC sequence, ESC ] 5179 ; run ; step BEL, right before
// the line, naming the event whose text it is.
void setStepMarks(bool on);

// Writes out what the event sinks hold (at the end of the program).
void flushEvents();

// ---- what an event tells ---------------------------------------------------

// A stack as an event shows it: its name, and its elements from the bottom,
// each as the text trace writes it and as a JSON value.
class Shot {
   public:
    Shot() = default;
    template <typename T, typename Text, typename Json>
    Shot(const char* name, const T* first, std::size_t size, Text textOf, Json jsonOf)
        : name_(name),
          size_(size),
          text_([first, textOf](std::size_t i) { return textOf(first[i]); }),
          json_([first, jsonOf](JsonWriter& out, std::size_t i) { jsonOf(out, first[i]); }) {}

    const char* name() const { return name_; }
    std::size_t size() const { return size_; }
    std::string text(std::size_t i) const { return text_(i); }
    void json(JsonWriter& out, std::size_t i) const { json_(out, i); }
    // All elements as a JSON array.
    void contents(JsonWriter& out) const;
    // The elements in brackets, from the bottom, fitted to `width` columns.
    std::string fitted(int width) const;

   private:
    const char* name_ = "";
    std::size_t size_ = 0;
    std::function<std::string(std::size_t)> text_;
    std::function<void(JsonWriter&, std::size_t)> json_;
};

// A number as the trace writes it: integers in decimal, doubles as %g.
std::string numberText(long long v);
inline std::string numberText(int v) {
    return numberText(static_cast<long long>(v));
}
std::string numberText(double v);

// A stack of numbers (int, long long or double elements) as a shot.
template <typename Stack>
Shot numbers(const char* name, const Stack& stack) {
    using T = std::decay_t<decltype(*stack.begin())>;
    return Shot(
        name, stack.begin(), static_cast<std::size_t>(stack.end() - stack.begin()),
        [](const T& v) { return numberText(v); },
        [](JsonWriter& out, const T& v) { out.value(v); });
}

// A question of the quiz: what it asks (program text, UTF-8, in the menu's
// language: quizText picks it), the right answer as the user would type it,
// and the few answers a page may offer as buttons. Answers are compared
// without blanks; without regard to case unless `caseMatters`. `alias` is a
// second right answer ("" for none).
struct Question {
    Question(std::string text_, std::string answer_, std::vector<std::string> choices_ = {},
             bool caseMatters_ = false, std::string alias_ = "")
        : text(std::move(text_)),
          answer(std::move(answer_)),
          choices(std::move(choices_)),
          caseMatters(caseMatters_),
          alias(std::move(alias_)) {}

    std::string text;
    std::string answer;
    std::vector<std::string> choices;
    bool caseMatters;
    std::string alias;
};

// `english` or `chinese`, as the menu's language is.
std::string quizText(const std::string& english, const std::string& chinese);

// One event of a run, filled in by the demonstration: its fields for the
// event sinks and, for a step the text trace shows, its line.
class Event {
   public:
    template <typename V>
    Event& field(const char* key, const V& v) {
        if (fields_) json_.key(key).value(v);
        return *this;
    }
    // A field written by `write(JsonWriter&)`.
    template <typename Write>
    Event& custom(const char* key, const Write& write) {
        if (fields_) {
            json_.key(key);
            write(json_);
        }
        return *this;
    }
    // "stack" of a push, pop or clear: the stack's name. Its contents are the
    // run's starting stacks with the pushes, pops and clears so far.
    Event& stack(const Shot& shot);

    // The line of the text trace: `words`, then `shown` fitted to what is left
    // of the line.
    Event& line(std::string words);
    Event& line(std::string words, const Shot& shown);
    // A line laid out by the caller (a table row, its stacks fitted by it).
    Event& row(std::string text) { return line(std::move(text)); }

    // The question the quiz asks before this step is shown (see Question).
    Event& ask(Question question);

   private:
    friend class TraceRun;
    Event(bool fields, bool text, JsonWriter& json) : fields_(fields), text_(text), json_(json) {}

    bool fields_;
    bool text_;
    JsonWriter& json_;
    bool hasLine_ = false;
    std::string line_;
    std::optional<Question> question_;
};

// ---- a visit and its runs -------------------------------------------------------

// One visit of a menu item: a dialogue makes one and keeps it until it
// returns. The first line it shows says how stacks are written.
class Trace {
   public:
    static constexpr int kLineLimit = 400;

    explicit Trace(int item);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Whether events are wanted at all: the text trace or an event sink is on.
    bool on() const { return on_; }
    // The output stands in the middle of a line (a prompt followed by the
    // user's entry): the next line shown starts with a line end.
    void afterEntry() { breakPending_ = textOn_; }
    // A line of the text trace that is no step (a table heading, a note),
    // shown when the run has room for it and one step after it. Events are
    // not told of it.
    void note(const std::string& text);

   private:
    friend class TraceRun;
    // Writes one line (wrapped to the window), with the visit's heading first;
    // `mark`, when not empty, right before the line.
    void show(const std::string& text, const std::string& mark = "");

    int item_;
    bool on_;
    bool textOn_;
    bool breakPending_ = false;
    bool headed_ = false;
    bool hinted_ = false;
    class TraceRun* run_ = nullptr;
};

// One run: what a student watches at once (one command, one line, one
// search). It starts with a "run" event and ends with an "end" event when it
// is done, or when it is left by Ctrl-C or the end of the input; then, if
// steps were not shown, the line "... N more steps not shown".
class TraceRun {
   public:
    // The version of the event format, in each run event.
    static constexpr int kFormatVersion = 2;

    // `title`: a few English words; `stacks`: the stacks and their contents
    // at the start; `fields(JsonWriter&)` adds the run's own fields.
    TraceRun(Trace& trace, const std::string& title, std::initializer_list<Shot> stacks,
             const std::function<void(JsonWriter&)>& fields = nullptr);
    ~TraceRun();
    TraceRun(const TraceRun&) = delete;
    TraceRun& operator=(const TraceRun&) = delete;

    // A step that the text trace shows as a line: `fill(Event&)` gives its
    // fields and its line. Past the line limit, with no event sink, it is
    // only counted and `fill` is not called.
    template <typename Fill>
    void step(const char* kind, Fill&& fill) {
        if (!fieldsOn_ && !showing()) {
            if (textOn_ && !quiet_) ++hidden_;
            return;
        }
        Event event = begin(kind, showing());
        fill(event);
        finish(event);
    }
    // An event with no line of its own (its step's line comes with a later
    // event): only event sinks are told.
    template <typename Fill>
    void event(const char* kind, Fill&& fill) {
        if (!fieldsOn_) return;
        Event event = begin(kind, false);
        fill(event);
        finish(event);
    }
    // `n` steps with a line that were done without being described (the
    // caller saw wantsSteps() false).
    void skip(long long n) {
        if (textOn_ && !quiet_) hidden_ += n;
    }
    // The run is over: the "end" event and the count of the steps not shown.
    void done();

    // Asks a question of the quiz now (not with a step); does nothing
    // without the quiz. Returns whether it was asked.
    bool ask(const Question& question);
    // The most questions one run asks; later steps are shown unasked.
    static constexpr int kMostQuestions = 30;

    // Whether a step's line would be shown now.
    bool showing() const { return textOn_ && !quiet_ && shown_ < Trace::kLineLimit; }
    // Whether a step would be shown or kept: describing it is worth the work.
    bool wantsSteps() const { return fieldsOn_ || showing(); }

   private:
    friend class Trace;
    Event begin(const char* kind, bool text);
    void finish(Event& event);
    void close(const char* how);
    void waitForKeys();
    // Hands the events held back for the quiz, then `json` (if not empty),
    // to the event sinks, numbering them.
    void deliverEvents(const std::string& json);

    Trace& trace_;
    TraceRun* outer_;
    bool fieldsOn_;
    bool textOn_;
    bool closed_ = false;
    int uncaught_;
    long long number_;
    long long events_ = 0;
    int shown_ = 0;
    long long hidden_ = 0;
    bool quiet_ = false;       // 'q': no more lines in this run
    bool running_ = false;     // 'c': no more waits in this run
    long long freeSteps_ = 0;  // steps still to go without a wait
    bool quizzing_;
    int asked_ = 0;
    int right_ = 0;
    long long notAsked_ = 0;
    // Events of a step whose question is not asked yet: the question comes
    // first, so that a page shows the stacks as the step finds them.
    std::vector<std::string> held_;
    JsonWriter json_;
};

// A byte as the trace shows it: printable ASCII as itself, the line end as
// \n, any other byte as \xhh.
std::string traceChar(char c);

}  // namespace console
