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

// What drives the menu loop besides the user (an assignment typing its
// exercises).
class MenuDriver {
   public:
    virtual ~MenuDriver() = default;
    // Asked before the menu is shown again: whether the loop goes on.
    virtual bool goOn() = 0;
    // Ctrl-C stopped a demonstration.
    virtual void interrupted() {}
};

// The choice that ends the program, after the demonstrations' choices.
constexpr int kExitChoice = 16;

// How the menu loop ended.
enum class MenuEnd {
    kExited,       // 16 was chosen: the farewell is shown
    kStopped,      // the driver stopped it
    kInterrupted,  // Ctrl-C at the menu: the terminal is handed back
};
// The menu loop, in the menu `english` names (which choice 0 switches),
// until it ends.
MenuEnd menuLoop(bool& english, MenuDriver* driver = nullptr);

// The exit status of a run that Ctrl-C ended at the menu.
constexpr int kInterruptedStatus = 130;
