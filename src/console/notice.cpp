#include "console/notice.h"

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"

void showNotice() {
    console::in().discard();
    setCayonon5f();
    console::out() << "\n\tInvalid. Please input again：";
    setWhiteon5f();
}

void selection() {
    console::in().discard();
    // Lines typed while the demonstration was busy would pass the pause unseen.
    console::in().dropTypeAhead();
    setYellowon5f();
    console::out() << "\n\tPress ANY key to return to the menu.";
    try {
        console::in().getChar();
    } catch (const console::Interrupted&) {
        // Ctrl-C here is a key like any other: back to the menu.
    }
    setWhiteon5f();
    console::out() << "\n\n";
}
