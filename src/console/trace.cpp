#include "console/trace.h"

#include <cstdio>
#include <exception>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/platform/start_up.h"
#include "console/text_width.h"

namespace console {

namespace {

// A trace line starts with a tab (8 columns) and "  | "; the window has 80.
constexpr int kLineWidth = 80 - 8 - 4;
// Continuation lines of a step are indented by two more blanks.
constexpr int kContinuationIndent = 2;

const char kHeading[] = "stacks are written bottom to top: [bottom ... top]";
const char kHint[] = "Enter: next step  5 Enter: 5 steps  c Enter: run on  q Enter: quiet";

// The step keys a user types on a terminal: the lines that follow the line
// the demonstration is working on.
class TypedKeys : public StepSource {
   public:
    std::string waitForStep() override { return in().readAside(); }
};

struct Settings {
    TextTrace text = TextTrace::kOff;
    StepSource* keys = nullptr;
    EventSink* file = nullptr;
    EventSink* page = nullptr;
    bool quiz = false;
    bool marks = false;
    long long runs = 0;  // runs since the program started
} settings;

// An answer as it is compared: without blanks, and in lower case unless
// case matters.
std::string normalized(const std::string& answer, bool caseMatters) {
    std::string result;
    for (char c : answer) {
        if (c == ' ' || c == '\t') continue;
        result += !caseMatters && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

// Program text (UTF-8) in the output's encoding, for lines written as bytes.
std::string programText(const std::string& utf8) {
    return out().gbk() ? utf8ToGbk(utf8) : utf8;
}

TypedKeys typedKeys;

StepSource& stepKeys() {
    return settings.keys != nullptr ? *settings.keys : typedKeys;
}

// Stops giving events to a sink that failed, with one line on standard error;
// the session goes on.
void drop(EventSink*& sink) {
    std::fprintf(stderr, "sqstack: cannot write %s; the event trace stops here\n",
                 sink->name().c_str());
    sink = nullptr;
}

// Hands one event to a sink; a sink that fails is dropped with one line on
// standard error, and the session goes on.
void deliver(EventSink*& sink, const std::string& json) {
    if (sink == nullptr || sink->write(json)) return;
    drop(sink);
}

void flushSink(EventSink*& sink) {
    if (sink != nullptr && !sink->flush()) drop(sink);
}

bool fieldsWanted() {
    return settings.file != nullptr || settings.page != nullptr;
}

// Whether anything shows or keeps the events.
bool tracing() {
    return settings.text != TextTrace::kOff || fieldsWanted();
}

}  // namespace

void setTextTrace(TextTrace mode, StepSource* keys) {
    settings.text = mode;
    settings.keys = keys;
}

void setTraceMode(bool on) {
    setTextTrace(on ? TextTrace::kShown : TextTrace::kOff);
}

void setQuiz(bool on) {
    settings.quiz = on;
}

std::string quizText(const std::string& english, const std::string& chinese) {
    return menuLanguage() == Language::kEnglish ? english : chinese;
}

void setEventFile(EventSink* sink) {
    settings.file = sink;
}

void setEventPage(EventSink* sink) {
    settings.page = sink;
}

void setStepMarks(bool on) {
    settings.marks = on;
}

void flushEvents() {
    flushSink(settings.file);
    flushSink(settings.page);
}

// ---- numbers and stacks ---------------------------------------------------------

std::string numberText(long long v) {
    return std::to_string(v);
}

std::string numberText(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void Shot::contents(JsonWriter& out) const {
    out.beginArray();
    for (std::size_t i = 0; i < size_; ++i) json(out, i);
    out.endArray();
}

std::string Shot::fitted(int width) const {
    return fitStack(size_, text_, width, out().gbk());
}

// ---- events -----------------------------------------------------------------------

Event& Event::stack(const Shot& shot) {
    if (!fields_) return *this;
    json_.key("stack").value(shot.name());
    return *this;
}

Event& Event::ask(Question question) {
    question_ = std::move(question);
    return *this;
}

Event& Event::line(std::string words) {
    hasLine_ = true;
    line_ = std::move(words);
    return *this;
}

Event& Event::line(std::string words, const Shot& shown) {
    hasLine_ = true;
    if (!text_ && !fields_) return *this;
    // The stack takes what is left of the line after the words; when little
    // is, it takes a line of its own (the wrap puts it there).
    const int left = kLineWidth - displayWidth(words, out().gbk()) - 2;
    line_ = std::move(words) + "  " + shown.fitted(left >= 20 ? left : kLineWidth);
    return *this;
}

// ---- a visit -----------------------------------------------------------------------

Trace::Trace(int item) : item_(item), on_(tracing()), textOn_(settings.text != TextTrace::kOff) {}

void Trace::note(const std::string& text) {
    if (!textOn_) return;
    if (run_ != nullptr) {
        if (!run_->showing() || run_->shown_ >= kLineLimit - 1) return;
        ++run_->shown_;
    }
    show(text);
}

void Trace::show(const std::string& text, const std::string& mark) {
    Output& output = out();
    if (breakPending_) {
        output << "\n";
        breakPending_ = false;
    }
    if (!headed_) {
        // The heading goes before the mark, so that the mark is on the step's
        // own line.
        headed_ = true;
        setBlackon5f();
        output << "\t  | " << kHeading << endl;
        setWhiteon5f();
    }
    if (!mark.empty()) output.write(mark.data(), mark.size());
    auto write = [&output](const std::string& line, int indent) {
        setBlackon5f();
        output << "\t  | " << std::string(static_cast<std::size_t>(indent), ' ') << line << endl;
        setWhiteon5f();
    };
    const bool gbk = output.gbk();
    const std::vector<std::string> first = wrapText(text, kLineWidth, gbk);
    write(first[0], 0);
    if (first.size() == 1) return;
    // What did not fit the first line, wrapped to the narrower continuation.
    std::string rest;
    for (std::size_t i = 1; i < first.size(); ++i) rest += (i > 1 ? " " : "") + first[i];
    for (const std::string& line : wrapText(rest, kLineWidth - kContinuationIndent, gbk))
        write(line, kContinuationIndent);
}

// ---- a run -----------------------------------------------------------------------------

TraceRun::TraceRun(Trace& trace, const std::string& title, std::initializer_list<Shot> stacks,
                   const std::function<void(JsonWriter&)>& fields)
    : trace_(trace),
      outer_(trace.run_),
      fieldsOn_(trace.on_ && fieldsWanted()),
      textOn_(trace.textOn_),
      uncaught_(std::uncaught_exceptions()),
      number_(trace.on_ ? ++settings.runs : 0),
      quizzing_(settings.quiz && trace.textOn_) {
    trace.run_ = this;
    if (!fieldsOn_) return;
    begin("run", false);
    json_.key("version").value(kFormatVersion);
    json_.key("title").value(title);
    json_.key("stacks").beginObject();
    for (const Shot& shot : stacks) {
        json_.key(shot.name());
        shot.contents(json_);
    }
    json_.endObject();
    if (fields) fields(json_);
    json_.endObject();
    deliverEvents(json_.text());
}

TraceRun::~TraceRun() {
    if (closed_) return;
    // Left early: by Ctrl-C, or because the input ended.
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    try {
        close(!unwinding ? "done" : in().ended() ? "input ended" : "interrupted");
    } catch (...) {
        // The output is gone; nothing more can be said.
        trace_.run_ = outer_;
    }
}

void TraceRun::done() {
    if (!closed_) close("done");
}

Event TraceRun::begin(const char* kind, bool text) {
    json_.clear();
    if (fieldsOn_) {
        json_.beginObject();
        json_.key("event").value(kind);
    }
    return Event(fieldsOn_, text, json_);
}

void TraceRun::deliverEvents(const std::string& json) {
    // Each event gets its number as it goes out, so that the numbers follow
    // the order of the file even when the quiz held some back.
    auto deliverOne = [this](const std::string& body) {
        ++events_;
        const std::string event = "{\"item\":" + std::to_string(trace_.item_) +
                                  ",\"run\":" + std::to_string(number_) +
                                  ",\"step\":" + std::to_string(events_) + "," + body.substr(1);
        deliver(settings.file, event);
        deliver(settings.page, event);
    };
    for (const std::string& body : held_) deliverOne(body);
    held_.clear();
    if (!json.empty()) deliverOne(json);
    if (settings.file == nullptr && settings.page == nullptr) fieldsOn_ = false;
}

void TraceRun::finish(Event& event) {
    std::string body;
    if (fieldsOn_) {
        if (event.hasLine_) json_.key("text").value(event.line_);
        json_.endObject();
        body = json_.text();
    }
    if (quizzing_ && !event.hasLine_) {
        // It waits for the step's question, which comes with the step's line.
        if (!body.empty()) held_.push_back(std::move(body));
        return;
    }
    if (event.question_ && event.hasLine_) ask(*event.question_);
    if (fieldsOn_ || !held_.empty()) deliverEvents(body);
    if (!event.hasLine_ || !textOn_ || quiet_) return;
    if (shown_ >= Trace::kLineLimit) {
        ++hidden_;
        return;
    }
    std::string mark;
    if (settings.marks && fieldsOn_)
        mark = "\x1b]5179;" + std::to_string(number_) + ";" + std::to_string(events_) + "\x07";
    trace_.show(event.line_, mark);
    ++shown_;
    if (settings.text == TextTrace::kStepped) waitForKeys();
}

bool TraceRun::ask(const Question& question) {
    if (!quizzing_ || quiet_) return false;
    if (asked_ >= kMostQuestions) {
        ++notAsked_;
        return false;
    }
    ++asked_;
    if (fieldsOn_) {
        // The question goes out before the events of its step.
        JsonWriter json;
        json.beginObject();
        json.key("event").value("note");
        json.key("question").value(question.text);
        json.key("choices").beginArray();
        for (const std::string& choice : question.choices) json.value(choice);
        json.endArray();
        json.endObject();
        std::vector<std::string> held;
        held.swap(held_);
        deliverEvents(json.text());
        held_.swap(held);
    }
    trace_.show(programText("? " + question.text));
    const std::string reply = normalized(in().readAside(), question.caseMatters);
    const bool right =
        !reply.empty() &&
        (reply == normalized(question.answer, question.caseMatters) ||
         (!question.alias.empty() && reply == normalized(question.alias, question.caseMatters)));
    if (right) {
        ++right_;
        trace_.show(programText(quizText("right", "答对了")));
    } else {
        trace_.show(programText(quizText("the answer was ", "答案是 ")) + question.answer);
    }
    return true;
}

void TraceRun::waitForKeys() {
    if (running_) return;
    if (freeSteps_ > 0) {
        --freeSteps_;
        return;
    }
    StepSource& keys = stepKeys();
    // The step waited at is on the screen while the user decides.
    out().flush();
    for (;;) {
        if (!trace_.hinted_ && keys.wantsHint()) {
            trace_.hinted_ = true;
            trace_.show(kHint);
        }
        std::string answer;
        for (char c : keys.waitForStep())
            if (c != ' ' && c != '\t') answer += c;
        if (answer.empty()) return;
        if (answer == "c" || answer == "C") {
            running_ = true;
            return;
        }
        if (answer == "q" || answer == "Q") {
            quiet_ = true;
            return;
        }
        if (answer.find_first_not_of("0123456789") == std::string::npos) {
            // n steps: this one and n - 1 more without a wait (huge n: the run).
            if (answer.size() > 12) {
                running_ = true;
            } else {
                const long long n = std::stoll(answer);
                freeSteps_ = n > 1 ? n - 1 : 0;
            }
            return;
        }
        // Not a key: the hint again.
        trace_.hinted_ = false;
    }
}

void TraceRun::close(const char* how) {
    closed_ = true;
    if (fieldsOn_ || !held_.empty()) deliverEvents("");
    if (fieldsOn_) {
        begin("end", false);
        json_.key("steps").value(events_ + 1);
        json_.key("how").value(how);
        json_.endObject();
        deliverEvents(json_.text());
        flushSink(settings.file);
        flushSink(settings.page);
    }
    trace_.run_ = outer_;
    if (hidden_ > 0 && textOn_ && !quiet_)
        trace_.show("... " + std::to_string(hidden_) + " more steps not shown");
    if (asked_ > 0) {
        std::string score = "score: " + std::to_string(right_) + " of " + std::to_string(asked_);
        if (notAsked_ > 0) score += ", " + std::to_string(notAsked_) + " steps not asked";
        trace_.show(score);
    }
}

std::string traceChar(char c) {
    if (c == '\n') return "\\n";
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) return std::string(1, c);
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

}  // namespace console
