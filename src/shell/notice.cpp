#include "shell/notice.h"

#include "shell/console.h"
#include "shell/console_colors.h"

void showNotice() {
    shell::in().discard();
    setCayonon5f();
    shell::out() << "\n\tInvalid. Please input again：";
    setWhiteon5f();
}

void selection() {
    shell::in().discard();
    setYellowon5f();
    shell::out() << "\n\tPress ANY key to return to the menu.";
    shell::in().getChar();
    setWhiteon5f();
    shell::out() << "\n\n";
}
