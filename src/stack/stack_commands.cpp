#include "stack/stack_commands.h"

#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/globals.h"
#include "shell/notice.h"

using shell::endl;

namespace {

void heading(const char* text) {
    setGreenon5f();
    shell::out() << text << endl;
}

// The stack top first, then its size in light aqua.
void statusBlock() {
    setWhiteon5f();
    s.print();
    setCayonon5f();
    shell::out() << "\n\tThe size of the stack is: " << s.size() << endl;
    setWhiteon5f();
}

void reportEmpty() {
    heading("\n\tThe current stack is empty.");
    setWhiteon5f();
}

}  // namespace

void createStack() {
    for (int i = 1; i <= initNum; ++i) s.push(i);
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
    shell::out() << "\n\tPlease input a number: ";
    int number = 0;
    while (!shell::in().readInt(number)) showNotice();
    if (s.push(number)) {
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
    setGreenon5f();
    int value = s.pop();
    shell::out() << "\n\tPop data " << value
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
    shell::out() << "\n\tThe top data of the stack is: " << tmp << "." << endl;
    statusBlock();
}

void clear() {
    s.clear();
    heading("\n\tThe current stack has been cleared.");
    setWhiteon5f();
}
