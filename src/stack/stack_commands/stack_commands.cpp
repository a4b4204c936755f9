#include "stack/stack_commands/stack_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "stack/shared_stack.h"
#include "stack/stack_commands/code.h"
#include "stack/stack_commands/stack_whole_words.h"
#include "stack/stack_commands/stack_words.h"
#include "teaching/exercise.h"
#include "teaching/picture.h"
#include "teaching/trace.h"

using console::endl;

extern const int initNum = 60;

namespace {

// The trace of one command on `s` (one run): each push and pop with the
// stack after it, and each growth of the array, each naming its line of
// `code` (none for showing the stack). Commands run right after an entry,
// so the first line starts on a line of its own.
class CommandTrace : public StackGrowthObserver {
   public:
    CommandTrace(int item, const teaching::Title& title, const teaching::Listing* code = nullptr)
        : visit_(item) {
        if (!visit_.on()) return;
        visit_.afterEntry();
        run_.emplace(
            visit_, title, std::initializer_list<teaching::Shot>{stack()},
            [](teaching::JsonWriter& json) {
                json.key("capacity").beginObject();
                json.key("s").value(s.capacity());
                json.endObject();
            },
            code);
        if (code != nullptr) {
            growLine_ = code->line("grow");
            pushLine_ = code->line("push");
            popLine_ = code->line("pop");
            topLine_ = code->line("top");
            clearLine_ = code->line("clear");
        }
        s.setGrowthObserver(this);
        // The last run of an assignment's commands is asked about them as a
        // whole: the stack from the run's start, as its events change it.
        const teaching::ExerciseRuns* exercise = teaching::currentExercise();
        if (exercise != nullptr && exercise->lastRun > 0 && exercise->runs == exercise->lastRun &&
            run_->wantsRunQuestions())
            after_.emplace(s.begin(), s.end());
    }
    ~CommandTrace() { s.setGrowthObserver(nullptr); }
    CommandTrace(const CommandTrace&) = delete;
    CommandTrace& operator=(const CommandTrace&) = delete;

    void grew(int oldCapacity, int newCapacity, int copied) override {
        run_->step("grow", [&](teaching::Event& e) {
            e.stack("s").field("from", oldCapacity).field("to", newCapacity);
            e.field("copied", copied);
            e.code(growLine_);
            e.line(teaching::say(StackWord::kGrow, oldCapacity, newCapacity, copied));
        });
    }
    void pushed(int value) {
        if (!run_) return;
        if (after_) after_->push_back(value);
        run_->step("push", [&](teaching::Event& e) {
            e.stack("s").field("value", value).code(pushLine_);
            e.line(teaching::say(StackWord::kPushValue, value), stack());
        });
    }
    void popped(int value) {
        if (!run_) return;
        if (after_ && !after_->empty()) after_->pop_back();
        run_->step("pop", [&](teaching::Event& e) {
            e.ask([&] { return popQuestion(value); });
            e.stack("s").field("value", value).code(popLine_);
            e.line(teaching::say(StackWord::kPopValue, value), stack());
        });
    }
    // The top looked at: an event without a line (the command shows it).
    void lookedAtTop(int value) {
        if (!run_) return;
        run_->event("note", [&](teaching::Event& e) {
            e.stack("s").field("top", value).code(topLine_);
        });
    }
    void cleared(int dropped) {
        if (!run_) return;
        if (after_) after_->clear();
        run_->step("clear", [&](teaching::Event& e) {
            e.stack("s").field("dropped", dropped).code(clearLine_);
            e.line(teaching::say(StackWord::kCleared, dropped, s.capacity()), stack());
        });
    }
    void finish() {
        if (!run_) return;
        if (after_) askAboutCommands();
        run_->done();
    }

   private:
    // The value on top after the commands and their number, from the stack
    // as the last run's events left it.
    void askAboutCommands() {
        std::string shown = "[";
        for (std::size_t i = 0; i < after_->size(); ++i)
            shown += (i > 0 ? " " : "") + std::to_string((*after_)[i]);
        shown += "]";
        if (!after_->empty())
            run_->askAboutRun([&] {
                teaching::Question q;
                q.kind = "top-after";
                q.text = teaching::say(StackWholeWord::kAskTopAfter);
                q.form = teaching::AnswerForm::kNumber;
                q.expected = std::to_string(after_->back());
                q.explanation = "top-after-commands";
                q.reason = {teaching::say(StackWholeWord::kWhyTopAfter, shown, after_->back())};
                return q;
            });
        run_->askAboutRun([&] {
            teaching::Question q;
            q.kind = "size-after";
            q.text = teaching::say(StackWholeWord::kAskSizeAfter);
            q.form = teaching::AnswerForm::kNumber;
            q.expected = std::to_string(after_->size());
            q.explanation = "size-after-commands";
            q.reason = {teaching::say(StackWholeWord::kWhySizeAfter, shown, after_->size())};
            return q;
        });
    }

    static teaching::Shot stack() { return teaching::numbers("s", s); }

    // Which value does a pop take off? The stack as the pop finds it: `s`
    // with `value` back on top.
    teaching::Question popQuestion(int value) {
        teaching::Question q;
        q.kind = "pop-value";
        q.text = teaching::say(StackWord::kAskPopValue);
        q.form = teaching::AnswerForm::kNumber;
        q.expected = std::to_string(value);
        // `s` with `value` back on top.
        const int* first = s.begin();
        const auto size = static_cast<std::size_t>(s.size());
        q.picture = {teaching::stackPicture(
            visit_, "s",
            teaching::Shot::ofParts("s", size + 1,
                                    [first, size, value](std::string& out, std::size_t i) {
                                        out += std::to_string(i < size ? first[i] : value);
                                    }))};
        q.explanation = "pop-takes-top";
        q.reason = {teaching::say(StackWord::kWhyPopValue, value)};
        q.codeLine = popLine_;
        return q;
    }

    teaching::Visit visit_;
    std::optional<teaching::Run> run_;
    // In the last run of an assignment's commands: s as its events leave it.
    std::optional<std::vector<int>> after_;
    // The lines of the command's code its steps run.
    int growLine_ = 0;
    int pushLine_ = 0;
    int popLine_ = 0;
    int topLine_ = 0;
    int clearLine_ = 0;
};

void heading(const char* text) {
    setGreenon5f();
    console::out() << text << endl;
}

// The stack top first, then its size in light aqua.
void statusBlock() {
    setWhiteon5f();
    s.print();
    setCayonon5f();
    console::out() << "\n\tThe size of the stack is: " << s.size() << endl;
    setWhiteon5f();
}

void reportEmpty() {
    heading("\n\tThe current stack is empty.");
    setWhiteon5f();
}

}  // namespace

void createStack() {
    CommandTrace trace(1, teaching::title(StackWord::kTitleCreate), &pushCode());
    for (int i = 1; i <= initNum; ++i)
        if (s.push(i)) trace.pushed(i);
    trace.finish();
    heading("\n\tA stack has been created and initialized as: ");
    setWhiteon5f();
    s.print();
}

void showStack() {
    if (s.size() != 0) {
        CommandTrace(2, teaching::title(StackWord::kTitleShow)).finish();
        heading("\n\tThe current status of the stack is: ");
        statusBlock();
    } else {
        reportEmpty();
    }
}

void push() {
    console::out() << "\n\tPlease input a number: ";
    int number = 0;
    while (!console::in().readInt(number)) showNotice();
    CommandTrace trace(3, teaching::title(StackWord::kTitlePush, number), &pushCode());
    const bool pushed = s.push(number);
    if (pushed) trace.pushed(number);
    trace.finish();
    if (pushed) {
        heading("\n\tPush data success. The current status of the stack is: ");
        statusBlock();
    } else {
        heading("\n\tPush data to stack failed.");
        setWhiteon5f();
    }
}

void pop() {
    if (s.empty()) {
        reportEmpty();
        return;
    }
    CommandTrace trace(4, teaching::title(StackWord::kTitlePop), &popCode());
    int value = s.pop();
    trace.popped(value);
    trace.finish();
    setGreenon5f();
    console::out() << "\n\tPop data " << value
                   << " success. The current status of the stack is: " << endl;
    statusBlock();
}

void getTop() {
    if (s.empty()) {
        reportEmpty();
        return;
    }
    CommandTrace trace(5, teaching::title(StackWord::kTitleGetTop), &getTopCode());
    int tmp = 0;
    s.getTop(tmp);
    trace.lookedAtTop(tmp);
    trace.finish();
    setGreenon5f();
    console::out() << "\n\tThe top data of the stack is: " << tmp << "." << endl;
    statusBlock();
}

void clear() {
    CommandTrace trace(6, teaching::title(StackWord::kTitleClear), &clearCode());
    const int dropped = s.size();
    s.clear();
    trace.cleared(dropped);
    trace.finish();
    heading("\n\tThe current stack has been cleared.");
    setWhiteon5f();
}
