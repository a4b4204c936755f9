/*
 * Runs the hand operations on the shared stack `s`, one function per menu command. A command that
 * changes `s` does so under a CommandTrace, which reports each push, pop, growth or clear; it
 * finishes the trace and then prints its result in colour. `s` is a global, so its contents carry
 * over from one command to the next. Commands that need an element test for an empty stack first.
 */
#include "stack/stack_commands.h"

#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "console/trace.h"
#include "stack/shared_stack.h"

using console::endl;

// A const at namespace scope has internal linkage by default; `extern` lets other files link to
// this definition.
extern const int initNum = 60;

namespace {

// The trace of one command on `s`: each push and pop with the stack after it,
// and each growth of the array. Commands run right after an entry, so the
// first line starts on a line of its own.
class CommandTrace : public StackGrowthObserver {
   public:
    // With tracing off no observer is installed, so a growth finds a null pointer and reports
    // nothing.
    CommandTrace() {
        if (!trace_.on()) return;
        trace_.afterEntry();
        s.setGrowthObserver(this);
    }
    // `s` outlives this object; left installed, the observer would dangle and be called at the
    // next growth.
    ~CommandTrace() { s.setGrowthObserver(nullptr); }
    CommandTrace(const CommandTrace&) = delete;
    CommandTrace& operator=(const CommandTrace&) = delete;

    // Called from inside s.push() before the new element is counted, so this line precedes the
    // push line and `copied` is the old size: an 11th push onto 10 full slots reports 10 -> 20
    // with 10 elements.
    void grew(int oldCapacity, int newCapacity, int copied) override {
        trace_.step([&] {
            return "grow: capacity " + std::to_string(oldCapacity) + " -> " +
                   std::to_string(newCapacity) + ", " + std::to_string(copied) + " elements copied";
        });
    }
    void pushed(int value) {
        trace_.step([&] { return "push " + std::to_string(value) + "  " + console::stackText(s); });
    }
    void popped(int value) {
        trace_.step([&] { return "pop " + std::to_string(value) + "  " + console::stackText(s); });
    }
    void cleared(int dropped) {
        trace_.step([&] {
            return "clear: " + std::to_string(dropped) + " elements dropped, capacity " +
                   std::to_string(s.capacity()) + " kept  " + console::stackText(s);
        });
    }
    void finish() { trace_.finish(); }

   private:
    console::Trace trace_;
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
    CommandTrace trace;
    // The numbers go on top of whatever `s` already holds. A failed push leaves `s` unchanged and
    // is not traced.
    for (int i = 1; i <= initNum; ++i)
        if (s.push(i)) trace.pushed(i);
    trace.finish();
    heading("\n\tA stack has been created and initialized as: ");
    setWhiteon5f();
    s.print();
}

void showStack() {
    if (s.size() != 0) {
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
    // Created only once a number has been accepted, so that the trace's first line follows the
    // entry and not the prompt.
    CommandTrace trace;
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
    // Tested before popping, because on an empty stack s.pop() returns a spare slot that belongs
    // to no element.
    if (s.empty()) {
        reportEmpty();
        return;
    }
    CommandTrace trace;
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
    int tmp = 0;
    s.getTop(tmp);
    setGreenon5f();
    console::out() << "\n\tThe top data of the stack is: " << tmp << "." << endl;
    statusBlock();
}

void clear() {
    CommandTrace trace;
    // Read before the clear, which sets the size to 0.
    const int dropped = s.size();
    s.clear();
    trace.cleared(dropped);
    trace.finish();
    heading("\n\tThe current stack has been cleared.");
    setWhiteon5f();
}
