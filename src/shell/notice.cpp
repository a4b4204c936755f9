#include "shell/notice.h"

#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/interrupt.h"

void showNotice() {
    shell::in().discard();
    setCayonon5f();
    shell::out() << "\n\tInvalid. Please input again：";
    setWhiteon5f();
}

void selection() {
    shell::in().discard();
    // Lines typed while the demonstration was busy would pass the pause unseen.
    shell::in().dropTypeAhead();
    setYellowon5f();
    shell::out() << "\n\tPress ANY key to return to the menu.";
    try {
        shell::in().getChar();
    } catch (const shell::Interrupted&) {
        // Ctrl-C here is a key like any other: back to the menu.
    }
    setWhiteon5f();
    shell::out() << "\n\n";
}
