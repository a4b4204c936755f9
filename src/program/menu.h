// The two boxed menus and the loop that shows them and runs the choices.
#pragma once

// The Chinese menu.
void showMenu();
// The English menu.
void showEnglishMenu();

// The whole program after the console is set up: recolour the window, run
// the menu loop until 16, wait for one more character, hand the terminal
// back its colours. Returns the exit status: 0, or 130 when Ctrl-C ended the
// program at the menu. A demonstration stopped by Ctrl-C returns to the menu.
// Throws console::EndOfInput when the input ends.
int runSqstack();
