#include "teaching/trace.h"

#include <cstring>
#include <exception>
#include <string_view>

#include "console/console.h"
#include "teaching/code.h"
#include "teaching/exercise.h"

namespace teaching {

namespace {

std::vector<std::unique_ptr<View>>& views() {
    static std::vector<std::unique_ptr<View>> installed;
    return installed;
}

bool anyWantsFields() {
    for (const auto& view : views())
        if (view->wantsFields()) return true;
    return false;
}

bool anyWantsStepFields() {
    for (const auto& view : views())
        if (view->wantsStepFields()) return true;
    return false;
}

bool anyWantsCodeLines() {
    for (const auto& view : views())
        if (view->wantsCodeLines()) return true;
    return false;
}

long long runsSoFar = 0;  // runs since the program started

}  // namespace

void installViews(std::vector<std::unique_ptr<View>> list) {
    views() = std::move(list);
}

ViewsAside::ViewsAside(std::vector<std::unique_ptr<View>> list)
    : saved_(std::move(views())), runs_(runsSoFar) {
    views() = std::move(list);
}

ViewsAside::~ViewsAside() {
    views() = std::move(saved_);
    runsSoFar = runs_;
}

const std::vector<std::unique_ptr<View>>& installedViews() {
    return views();
}

void flushViews() {
    for (const auto& view : views()) view->flush();
}

void sendSessionEvent(std::string_view json) {
    for (const auto& view : views()) view->sessionEvent(json);
}

// ---- stacks -----------------------------------------------------------------------

void Shot::contents(JsonWriter& out) const {
    out.beginArray();
    for (std::size_t i = 0; i < size_; ++i) json_(out, i);
    out.endArray();
}

void Shot::appendFitted(std::string& out, int width, StackFit& fit) const {
    // The count of the elements left out, in the menu's language: the words
    // around its place.
    const char* pattern = teaching::text(Word::kMoreBelow);
    if (fit.pattern != pattern) {
        const char* place = std::strstr(pattern, "{1}");
        fit.below =
            place != nullptr
                ? LeftOut{std::string_view(pattern, static_cast<std::size_t>(place - pattern)),
                          std::string_view(place + 3)}
                : LeftOut{std::string_view(pattern), std::string_view()};
        fit.pattern = pattern;
    }
    appendFittedStack(out, fit, size_, text_, width, fit.below);
}

std::string Shot::fitted(int width) const {
    StackFit fit;
    std::string result;
    appendFitted(result, width, fit);
    return result;
}

// ---- events -----------------------------------------------------------------------

void Event::begin(const char* kind, bool fields, bool questions, int screenWidth,
                  const Listing* listing) {
    kind_ = kind;
    runListing_ = listing;
    listing_ = listing;
    codeLine_ = 0;
    fields_ = fields;
    questions_ = questions;
    screenWidth_ = screenWidth;
    hasLine_ = false;
    stackAt_ = std::string::npos;
    line_.clear();
    wideLine_.clear();
    question_.reset();
    unasked_ = false;
    unmadeBefore_ = 0;
    number_ = 0;
    json_.clear();
    if (!fields_) return;
    json_.reserve(160);
    json_.beginObject();
    json_.key("event").name(kind);
}

Event& Event::line(std::string words) {
    hasLine_ = true;
    line_ = std::move(words);
    return *this;
}

namespace {

// `line` made of `words`, then `shown` fitted to what is left of a line of
// `width` columns; when little is, the stack takes a continuation line of its
// own (the wrap puts it there).
void withStack(std::string& line, const std::string& words, const Shot& shown, int width,
               StackFit& fit) {
    if (words != fit.words) {
        fit.words = words;
        fit.wordsWidth = displayWidth(words);
    }
    const int left = width - fit.wordsWidth - 2;
    line.assign(words);
    line += "  ";
    shown.appendFitted(
        line, left >= kLeastStackColumns ? left : width - Screen::kContinuationIndent, fit);
}

}  // namespace

Event& Event::line(std::string words, const Shot& shown) {
    hasLine_ = true;
    stackAt_ = words.size() + 2;
    withStack(line_, words, shown, Screen::kLineWidth, fit_);
    if (screenWidth_ > 0 && screenWidth_ != Screen::kLineWidth)
        withStack(wideLine_, words, shown, screenWidth_, fit_);
    return *this;
}

void Event::close() {
    if (!fields_) return;
    if (codeLine_ > 0) {
        json_.key("code_line").value(codeLine_);
        if (listing_ != runListing_ && listing_ != nullptr) json_.key("code").name(listing_->name());
    }
    if (hasLine_) json_.key("text").value(line_);
    json_.endObject();
}

// ---- a visit -----------------------------------------------------------------------

Visit::Visit(int item) : item_(item), on_(!views().empty()) {}

void Visit::note(const std::string& text) {
    for (const auto& view : views()) view->note(*this, run_, text);
}

// ---- a run -----------------------------------------------------------------------------

Run::Run(Visit& visit, const Title& title, std::initializer_list<Shot> stacks,
         const std::function<void(JsonWriter&)>& fields, const Listing* listing)
    : visit_(visit),
      title_(title),
      outer_(visit.run_),
      listing_(listing),
      fields_(visit.on_ && anyWantsFields()),
      stepFields_(visit.on_ && anyWantsStepFields()),
      codeLines_(visit.on_ && anyWantsCodeLines()),
      uncaught_(std::uncaught_exceptions()),
      number_(visit.on_ ? ++runsSoFar : 0) {
    visit.run_ = this;
    holding_ = false;
    if (!visit.on_) return;
    for (const auto& view : views()) view->runStarted(*this);
    // Asked once the views have started the run: what they would ask of
    // the run before is no guide. A quiz whose first question is not asked
    // (an exercise that asks a few) asks later ones.
    holding_ = wantsQuestions() || countsQuestions();
    Event start;
    start.begin("run", fields_, false);
    if (fields_) {
        start.json_.key("version").value(kFormatVersion);
        start.json_.key("title").value(title.english);
        // An assignment's exercise names it: what a record keeps of it.
        if (const ExerciseRuns* exercise = currentExercise();
            exercise && !exercise->assignment.empty()) {
            start.json_.key("assignment").value(exercise->assignment);
            start.json_.key("student").value(exercise->student);
            start.json_.key("attempt").value(exercise->attempt);
            start.json_.key("place").value(exercise->place);
            start.json_.key("exercise").value(exercise->exercise);
            start.json_.key("level").value(exercise->level);
            start.json_.key("seed").value(seedText(exercise->seed));
            start.json_.key("questions").value(exercise->questions);
            start.json_.key("whole").value(exercise->whole);
            start.json_.key("mode").name(exercise->exam ? "exam" : "quiz");
        }
        start.namesEnd_ = start.json_.text().size();
    }
    if (stepFields_) {
        start.json_.key("heading").value(title.shown);
        if (listing_ != nullptr) start.json_.key("code").name(listing_->name());
        start.json_.key("stacks").beginObject();
        for (const Shot& shot : stacks) {
            start.json_.key(shot.name());
            shot.contents(start.json_);
        }
        start.json_.endObject();
        if (fields) fields(start.json_);
    }
    deliver(start);
}

Run::~Run() {
    if (closed_) return;
    // Left early: by Ctrl-C, or because the input ended.
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    try {
        close(!unwinding ? "done" : console::in().ended() ? "input ended" : "interrupted");
    } catch (...) {
        // The output is gone; nothing more can be said.
        visit_.run_ = outer_;
    }
}

void Run::done() {
    if (!closed_) close("done");
}

bool Run::wantsSteps() const {
    for (const auto& view : views())
        if (view->wantsSteps(*this)) return true;
    return false;
}

bool Run::wantsQuestions() const {
    for (const auto& view : views())
        if (view->wantsQuestions(*this)) return true;
    return false;
}

bool Run::countsQuestions() const {
    for (const auto& view : views())
        if (view->countsQuestions(*this)) return true;
    return false;
}

bool Run::wantsRunQuestions() const {
    if (!visit_.on_) return false;
    for (const auto& view : views())
        if (view->wantsRunQuestions(*this)) return true;
    return false;
}

void Run::skip(long long n) {
    for (const auto& view : views()) view->skipped(*this, n);
}

void Run::quieten() {
    for (const auto& view : views()) view->quieted(*this);
}

void Run::ask(const Question& question) {
    for (const auto& view : views()) view->asking(*this, question);
}

void Run::unasked() {
    for (const auto& view : views()) view->unasked(*this);
}

void Run::unmade() {
    if (holding_)
        ++unmade_;
    else
        ++events_;
}

void Run::deliver(Event& event) {
    events_ += event.unmadeBefore_;
    event.number_ = ++events_;
    event.close();
    for (const auto& view : views()) view->event(*this, event);
}

Event& Run::next(const char* kind) {
    const bool questions = holding_ && wantsQuestions();
    const int width = visit_.screen().lineWidth();
    if (!holding_) {
        current_.begin(kind, stepFields_, questions, width, listing_);
        return current_;
    }
    if (heldCount_ == held_.size()) held_.emplace_back();
    Event& event = held_[heldCount_++];
    event.begin(kind, stepFields_, questions, width, listing_);
    event.unmadeBefore_ = unmade_;
    unmade_ = 0;
    return event;
}

void Run::deliverHeld() {
    // None is held while they go out: a view's own events (the quiz's
    // question) are delivered at once.
    const std::size_t count = heldCount_;
    heldCount_ = 0;
    for (std::size_t i = 0; i < count; ++i) deliver(held_[i]);
    events_ += unmade_;
    unmade_ = 0;
}

void Run::finish(Event& event) {
    if (!holding_) {
        deliver(event);
        return;
    }
    // Events without a line wait for their step's line.
    if (!event.hasLine_) return;
    // The question first, so that a view shows the stacks as the step finds
    // them (or counts the question no view asked); then the step's events
    // (this one is the last of them).
    if (event.question_)
        ask(*event.question_);
    else if (event.unasked_)
        unasked();
    deliverHeld();
}

void Run::close(const char* how) {
    closed_ = true;
    deliverHeld();
    if (visit_.on_) {
        // Ctrl-C was echoed as ^C where the output stood, the start of a
        // line: what the views say of the run's end (its count, its score)
        // starts a line of its own.
        if (std::strcmp(how, "interrupted") == 0) visit_.screen().breakLine();
        Event end;
        end.begin("end", fields_, false);
        if (fields_) {
            end.json_.key("steps").value(events_ + 1);
            end.json_.key("how").value(how);
            for (const auto& view : views()) view->endFields(*this, end.json_);
        }
        deliver(end);
        visit_.run_ = outer_;
        for (const auto& view : views()) view->runEnded(*this, how);
    }
    visit_.run_ = outer_;
}

void emitSessionEvent(const char* kind, const std::function<void(JsonWriter&)>& fill) {
    if (!anyWantsFields()) return;
    JsonWriter json;
    json.beginObject();
    json.key("event").name(kind);
    fill(json);
    json.endObject();
    sendSessionEvent(json.text());
}

}  // namespace teaching
