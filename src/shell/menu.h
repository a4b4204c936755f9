// The two boxed menus and the loop that shows them and runs the choices.
#pragma once

// The Chinese menu.
void showMenu();
// The English menu.
void showEnglishMenu();

// The whole program after the console is set up: recolour the window, run
// the menu loop until 16, wait for one more character. Returns the exit
// status (0). Throws shell::EndOfInput when the input ends.
int runSqstack();
