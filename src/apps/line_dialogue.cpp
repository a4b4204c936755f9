#include "apps/line_dialogue.h"

#include "shell/console.h"
#include "shell/console_colors.h"

void judgeLinesUntilZero(const char* prompt, const std::function<void(const std::string&)>& judge) {
    shell::Output& out = shell::out();
    std::string str = "1";
    while (str != "0") {
        setGreenon5f();
        out << prompt << shell::endl;
        out << "\t";
        setWhiteon5f();
        shell::in().discard();
        str = shell::in().readLine();
        judge(str);
    }
}
