// sqstack: wires the console to the process's standard streams and runs the
// menu loop. The end of the input ends the program in order, with status 0.
#include <iostream>

#include "shell/console.h"
#include "shell/menu.h"

int main(int /*argc*/, char** /*argv*/) {
    std::ios::sync_with_stdio(false);
    shell::ConsoleSession console(std::cin, std::cout, shell::optionsFromEnvironment());
    try {
        return runSqstack();
    } catch (const shell::EndOfInput&) {
        shell::finishAtEndOfInput();
    }
    return 0;
}
