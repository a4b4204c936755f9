// A view of the teaching floor: an object that every run hands each of its
// events to. The program installs its views once (the text lines, the step
// waits, the quiz, the JSON file, the page's stream); a run knows only the
// list. Also the two ends a view may talk to: where events go as JSON, and
// where the answers to a step wait come from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace teaching {

class Event;
class JsonWriter;
class Question;
class Run;
class Visit;

class View {
   public:
    virtual ~View() = default;

    // Whether the view reads the events' fields (their JSON): those of a
    // run's start and end and of the events views add (the quiz's).
    virtual bool wantsFields() const { return false; }
    // Whether it reads every field of every event: the steps' events too,
    // and a run's stacks and own fields. While no view does, they are not
    // made.
    virtual bool wantsStepFields() const { return wantsFields(); }
    // Whether it shows the lines of code that the steps' events ran, those
    // of the events without a line of their own too: they are then made,
    // without their fields while no view reads those.
    virtual bool wantsCodeLines() const { return false; }
    // Whether the view would take the run's next step now: while no view
    // would, a core may do its steps without describing them.
    virtual bool wantsSteps(const Run& /*run*/) const { return false; }
    // Whether the view would ask a question about the run's next step now:
    // while no view would, the question is not made.
    virtual bool wantsQuestions(const Run& /*run*/) const { return false; }
    // Whether the view counts the questions that no view asks now (the
    // quiz past the most questions it asks a run).
    virtual bool countsQuestions(const Run& /*run*/) const { return false; }
    // Whether the view would ask the questions about the whole run, after
    // its steps: while no view would, they are not made.
    virtual bool wantsRunQuestions(const Run& /*run*/) const { return false; }

    // A run starts; its "run" event follows.
    virtual void runStarted(Run& /*run*/) {}
    // Every event of a run in order, numbered: the "run" event first, the
    // "end" event last.
    virtual void event(Run& /*run*/, const Event& /*event*/) {}
    // A question about the step whose events come next.
    virtual void asking(Run& /*run*/, const Question& /*question*/) {}
    // A step whose events come next had a question that no view asked, so
    // it was not made: only counted.
    virtual void unasked(Run& /*run*/) {}
    // `n` steps with a line were done without being described.
    virtual void skipped(Run& /*run*/, long long /*n*/) {}
    // The user asked for the rest of the run without lines, waits or
    // questions ("q" at a step wait); every view is told once.
    virtual void quieted(Run& /*run*/) {}
    // A line of the visit that is no step (a table's heading): `run` is the
    // run in progress, or null.
    virtual void note(Visit& /*visit*/, Run* /*run*/, const std::string& /*text*/) {}
    // The run is ending: fields the view adds to its "end" event.
    virtual void endFields(Run& /*run*/, JsonWriter& /*json*/) {}
    // The run is over (after its "end" event): "done", "interrupted" or
    // "input ended".
    virtual void runEnded(Run& /*run*/, const char* /*how*/) {}
    // An event of the session that belongs to no run (an assignment's
    // attempt ended, practice's table of the student's rules): one JSON
    // object whole, {"event":..., its fields}.
    virtual void sessionEvent(std::string_view /*json*/) {}
    // The program ends: what the view holds goes out.
    virtual void flush() {}
};

// The views every run tells, in the order given: installed once by the
// program (tests install theirs and take them away again).
void installViews(std::vector<std::unique_ptr<View>> views);
const std::vector<std::unique_ptr<View>>& installedViews();

// Views of its own for its lifetime (a rehearsal of an exercise, run
// aside): the views installed before, and the numbers the runs go on from,
// are put back when it ends, as if its runs had not been.
class ViewsAside {
   public:
    explicit ViewsAside(std::vector<std::unique_ptr<View>> views);
    ~ViewsAside();
    ViewsAside(const ViewsAside&) = delete;
    ViewsAside& operator=(const ViewsAside&) = delete;

   private:
    std::vector<std::unique_ptr<View>> saved_;
    long long runs_;
};
// Tells every view that the program ends.
void flushViews();
// Tells every view an event of the session that belongs to no run.
void sendSessionEvent(std::string_view json);

// Where trace events go, one JSON object at a time (a file, the web page).
class EventSink {
   public:
    virtual ~EventSink() = default;
    // Takes one event, a JSON object without a line end, in two parts that
    // follow each other (so that a head and a body need no copy to join
    // them); false when the sink cannot take any more.
    virtual bool write(std::string_view head, std::string_view rest) = 0;
    bool write(std::string_view json) { return write(json, std::string_view()); }
    // A run is over: what the sink holds goes out; false when it cannot.
    virtual bool flush() { return true; }
    // Where the events go, for a message ("the trace to trace.jsonl").
    virtual std::string name() const { return "the trace"; }
};

// Where the answers come from when the trace waits after a step: the lines
// a user types on a terminal, or a page's step controls.
class StepSource {
   public:
    virtual ~StepSource() = default;
    // Waits for the answer: "" the next step, a number n the next n steps,
    // "c" the rest of the run without waiting, "q" the rest untraced.
    virtual std::string waitForStep() = 0;
    // Whether the first wait of a visit explains the keys in a trace line.
    virtual bool wantsHint() const { return true; }
};

}  // namespace teaching
