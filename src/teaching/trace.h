// The trace as the demonstrations tell it: a visit of a menu item, its runs
// and their events. A dialogue makes one Visit for each visit of its item and
// one Run for each run (one command, one typed line, one search); its
// observer fills an Event for each step. The run numbers the events and hands
// each one to the installed views (view.h), which show, wait, ask or write
// them. A run knows no modes: with no view installed a visit is off, and the
// dialogues pass the cores no observer.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "teaching/json.h"
#include "teaching/question.h"
#include "teaching/words.h"
#include "teaching/screen.h"
#include "teaching/shown.h"
#include "teaching/text_width.h"
#include "teaching/view.h"
#include "teaching/words.h"

namespace teaching {

class Listing;

// The fewest columns a stack is fitted to after a line's words: when fewer
// are left, it is fitted to a continuation line of its own.
constexpr int kLeastStackColumns = 20;

// A stack as an event shows it: its name, and its elements from the bottom,
// each as the text trace writes it and as a JSON value. `textOf(element)`
// gives the text (a std::string, or a reference to one that the element's
// owner keeps).
class Shot {
   public:
    Shot() = default;
    template <typename T, typename Text, typename Json>
    Shot(const char* name, const T* first, std::size_t size, Text textOf, Json jsonOf)
        : name_(name),
          size_(size),
          text_([first, textOf](std::string& out, std::size_t i) { out += textOf(first[i]); }),
          json_([first, jsonOf](JsonWriter& out, std::size_t i) { jsonOf(out, first[i]); }) {}

    // A stack whose element i's text `textOf(out, i)` appends; it has no
    // JSON (a picture's stack, made of parts).
    template <typename Text>
    static Shot ofParts(const char* name, std::size_t size, Text textOf) {
        Shot shot;
        shot.name_ = name;
        shot.size_ = size;
        shot.text_ = textOf;
        shot.json_ = [](JsonWriter&, std::size_t) {};
        return shot;
    }

    const char* name() const { return name_; }
    std::size_t size() const { return size_; }
    // All elements as a JSON array.
    void contents(JsonWriter& out) const;
    // The elements in brackets, from the bottom, fitted to `width` columns;
    // appended to `out` with the help of `fit`, or as a string of its own.
    void appendFitted(std::string& out, int width, StackFit& fit) const;
    std::string fitted(int width) const;

   private:
    const char* name_ = "";
    std::size_t size_ = 0;
    std::function<void(std::string&, std::size_t)> text_;  // appends element i's text
    std::function<void(JsonWriter&, std::size_t)> json_;
};

// A stack of numbers (int, long long or double elements) as a shot.
template <typename Stack>
Shot numbers(const char* name, const Stack& stack) {
    using T = std::decay_t<decltype(*stack.begin())>;
    return Shot(
        name, stack.begin(), static_cast<std::size_t>(stack.end() - stack.begin()),
        [](const T& v) { return numberText(v); },
        [](JsonWriter& out, const T& v) { out.value(v); });
}

// One event of a run, filled in by the demonstration: its fields (for the
// views that read JSON) and, for a step that the text trace shows, its line
// (UTF-8 words), and the question the quiz asks before the step.
class Event {
   public:
    // An event not yet begun (a run begins each one it hands out).
    Event() = default;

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
    // The stack a push, pop or clear changed.
    Event& stack(const char* name) {
        if (fields_) json_.key("stack").name(name);
        return *this;
    }

    // The step's line: `words`, then `shown` fitted to what is left of the
    // line. The event keeps it fitted to 80 columns; a wider screen shows it
    // fitted to its own width.
    Event& line(std::string words);
    Event& line(std::string words, const Shot& shown);
    // A line laid out by the caller (a table row, its stacks fitted by it).
    Event& row(std::string text) { return line(std::move(text)); }
    // The line of the run's listing that the step ran (from 1); or of
    // another listing of the demonstration's, which the event then names.
    Event& code(int line) {
        codeLine_ = line;
        return *this;
    }
    Event& code(const Listing& listing, int line) {
        listing_ = &listing;
        codeLine_ = line;
        return *this;
    }

    // The question the quiz asks before this step is shown: `make()` gives
    // it, called only when a view would ask it now (else the question is
    // only counted).
    template <typename Make>
    Event& ask(const Make& make) {
        if (questions_)
            question_.emplace(make());
        else
            unasked_ = true;
        return *this;
    }

    // For the views.
    const char* kind() const { return kind_; }
    // The event's number in its run, from 1 (the run event).
    long long number() const { return number_; }
    bool hasLine() const { return hasLine_; }
    // The line as the events keep it (80 columns), and as the screen shows
    // it (fitted to its width).
    const std::string& lineText() const { return line_; }
    const std::string& screenLine() const { return wideLine_.empty() ? line_ : wideLine_; }
    // The line of code the event ran (0: none), and its listing.
    int codeLine() const { return codeLine_; }
    const Listing* listing() const { return listing_; }
    // Where the stack that ends the line starts in it (in both forms), or
    // npos.
    std::size_t stackAt() const { return stackAt_; }
    // The event as a JSON object without the run's fields ("item", "run",
    // "step"): {"event":..., its fields, "text":...}. Empty when no view
    // reads fields.
    std::string_view json() const { return json_.text(); }
    // Of a run event: where its members that name the run ("event",
    // "version", "title", its first) end in json().
    std::size_t namesEnd() const { return namesEnd_; }

   private:
    friend class Run;
    // Starts the event afresh (its buffers kept); `screenWidth` is the
    // screen's line width, `listing` the run's.
    void begin(const char* kind, bool fields, bool questions, int screenWidth = 0,
               const Listing* listing = nullptr);
    // Closes the JSON object (with the line as "text").
    void close();

    const char* kind_ = "";
    bool fields_ = false;
    bool questions_ = false;
    int screenWidth_ = 0;
    JsonWriter json_;
    bool hasLine_ = false;
    std::string line_;
    std::string wideLine_;  // the line fitted to a screen other than 80 columns
    StackFit fit_;          // kept for its buffers
    std::size_t stackAt_ = std::string::npos;
    std::optional<Question> question_;
    bool unasked_ = false;  // a question was there, not made
    const Listing* runListing_ = nullptr;
    const Listing* listing_ = nullptr;
    int codeLine_ = 0;
    std::size_t namesEnd_ = 0;
    long long unmadeBefore_ = 0;  // events not made, numbered before this one
    long long number_ = 0;
};

class Run;

// One visit of a menu item: a dialogue makes one and keeps it until it
// returns. Its screen holds what the visit's lines have shown so far.
class Visit {
   public:
    explicit Visit(int item);
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    // Whether events are wanted at all: a view is installed.
    bool on() const { return on_; }
    // The output stands in the middle of a line (a prompt followed by the
    // user's entry): the next line shown starts with a line end.
    void afterEntry() { screen_.breakLine(); }
    // A line of the trace that is no step (a table heading, a note), shown
    // when the text view has room for it and one step after it. Events are
    // not told of it.
    void note(const std::string& text);

    int item() const { return item_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

   private:
    friend class Run;
    int item_;
    bool on_;
    Screen screen_;
    Run* run_ = nullptr;
};

// One run: what a student watches at once. It starts with a "run" event and
// ends with an "end" event when it is done, or when it is left by Ctrl-C or
// the end of the input. The events of a step (those up to the one with the
// step's line) go to the views together, after the step's question.
class Run {
   public:
    // The version of the event format, in each run event.
    static constexpr int kFormatVersion = 2;

    // `title`: a few words, in English and as shown; `stacks`: the stacks
    // and their contents at the start; `fields(JsonWriter&)` adds the run's
    // own fields; `listing`: the code its steps run (the events name its
    // lines).
    Run(Visit& visit, const Title& title, std::initializer_list<Shot> stacks,
        const std::function<void(JsonWriter&)>& fields = nullptr,
        const Listing* listing = nullptr);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // A step with a line: `fill(Event&)` gives its fields and its line. While
    // no view wants steps it is only counted, and `fill` is not called.
    template <typename Fill>
    void step(const char* kind, Fill&& fill) {
        if (!wantsSteps()) {
            skip(1);
            return;
        }
        Event& event = next(kind);
        fill(event);
        finish(event);
    }
    // An event with no line of its own: it goes out with its step's line.
    // Like the step, it is not made while no view wants steps; while no view
    // reads the steps' fields or shows their lines of code it is only
    // numbered, in its place among the step's events (no view is told of
    // it).
    template <typename Fill>
    void event(const char* kind, Fill&& fill) {
        if ((!fields_ && !codeLines_) || !wantsSteps()) return;
        if (!stepFields_ && !codeLines_) {
            unmade();
            return;
        }
        Event& event = next(kind);
        fill(event);
        finish(event);
    }
    // `n` steps with a line done without being described (wantsSteps() was
    // false).
    void skip(long long n);
    // The run is over: the "end" event.
    void done();
    // Asks a question about the step to come, now: `make()` gives it, called
    // only when a view would ask it now (else it is only counted). The
    // events so far go out first: they set up the state the question asks
    // about.
    template <typename Make>
    void ask(const Make& make) {
        if (wantsQuestions()) {
            beginStep();
            ask(Question(make()));
        } else if (countsQuestions()) {
            beginStep();
            unasked();
        }
    }
    // The events so far set up the state the next step finds: they go out
    // now, before the next step's question.
    void beginStep() { deliverHeld(); }
    // Asks a question about the whole run, after its steps and before
    // done(): `make()` gives it, called only when a view asks such questions
    // of the run (else it is neither made nor counted).
    template <typename Make>
    void askAboutRun(const Make& make) {
        if (closed_ || !wantsRunQuestions()) return;
        beginStep();
        Question question(make());
        question.aboutRun = true;
        ask(question);
    }

    // Whether a view would take a step now: describing it is worth the work.
    bool wantsSteps() const;
    // Whether a view would ask a question now: making it is worth the work.
    bool wantsQuestions() const;
    // Whether a view counts the questions that none asks now.
    bool countsQuestions() const;
    // Whether a view asks the questions about the whole run.
    bool wantsRunQuestions() const;
    // Whether a view takes the run's steps or asks about them. When none
    // does as the run starts, none will: the demonstration may run its core
    // untold, the run's start and end still going out (a record of it).
    bool followed() const { return wantsSteps() || wantsQuestions(); }

    // For the views.
    Visit& visit() { return visit_; }
    int item() const { return visit_.item(); }
    // The code its steps run, or null.
    const Listing* listing() const { return listing_; }
    long long number() const { return number_; }
    // The run's title, in English and as shown.
    const Title& title() const { return title_; }
    // The user asked for the rest of the run quiet ("q" at a step wait):
    // every view is told, and keeps what it needs of it.
    void quieten();
    // The run is being closed: what it still hands out is not shown or
    // waited at (a step cut by Ctrl-C or the end of the input while its
    // question waited).
    bool ending() const { return closed_; }
    // An event a view adds (the quiz's question), delivered at once; its
    // fields are made when a view reads any. Returns its number in the run
    // (0 when it was not made).
    template <typename Fill>
    long long emit(const char* kind, Fill&& fill) {
        if (!fields_) return 0;
        Event event;
        event.begin(kind, fields_, false);
        fill(event);
        deliver(event);
        return event.number();
    }

   private:
    void ask(const Question& question);
    // The step to come had a question that no view asked: the views count it.
    void unasked();
    // An event without a line was not made: it takes its number.
    void unmade();
    // The event to fill next: the run's own, reused (or, while a step's
    // events wait for its question, a new one kept with them).
    Event& next(const char* kind);
    void finish(Event& event);
    void deliver(Event& event);
    void deliverHeld();
    void close(const char* how);

    Visit& visit_;
    Title title_;
    Run* outer_;
    const Listing* listing_;
    // Whether a view reads fields: of the run's start and end, of the views'
    // own events; and whether one reads all of them, the steps' too.
    bool fields_;
    bool stepFields_;
    // Whether a view shows the lines of code of every event.
    bool codeLines_;
    bool closed_ = false;
    int uncaught_;
    long long number_;
    long long events_ = 0;
    // Whether the events of a step wait for its line, where its question is:
    // only while a view asks questions.
    bool holding_;
    // The events of the step under way that wait (the first `heldCount_`;
    // the rest are kept for their buffers).
    std::vector<Event> held_;
    std::size_t heldCount_ = 0;
    // The events not made since the last one held, which wait with them for
    // their numbers.
    long long unmade_ = 0;
    Event current_;
};

// Hands the views an event of the session that belongs to no run:
// {"event":`kind`, then what `fill(JsonWriter&)` writes, members with their
// keys}; made only when a view reads fields.
void emitSessionEvent(const char* kind, const std::function<void(JsonWriter&)>& fill);

}  // namespace teaching
