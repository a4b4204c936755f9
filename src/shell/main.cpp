// sqstack: runs the program on the process's standard streams, with colours,
// encoding and flushing chosen for them.
#include <iostream>

#include "shell/console.h"
#include "shell/session.h"

int main(int /*argc*/, char** /*argv*/) {
    std::ios::sync_with_stdio(false);
    return shell::runSession(std::cin, std::cout, shell::optionsFromEnvironment());
}
