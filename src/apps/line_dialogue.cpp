/*
 * Loops through prompt, discard of pending input, read and judge, testing the line only after the
 * judge has seen it; the initial "1" merely starts the loop.
 */
#include "apps/line_dialogue.h"

#include "console/console.h"
#include "console/console_colors.h"

void judgeLinesUntilZero(const char* prompt, const std::function<void(const std::string&)>& judge) {
    console::Output& out = console::out();
    std::string str = "1";
    while (str != "0") {
        setGreenon5f();
        out << prompt << console::endl;
        out << "\t";
        setWhiteon5f();
        console::in().discard();
        str = console::in().readLine();
        judge(str);
    }
}
