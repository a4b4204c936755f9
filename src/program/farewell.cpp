/*
 * Draws the farewell screen on the shared console output. Colour is a state of that output, so
 * each colour call governs what is written after it: byebye() sets one for the top of the bird,
 * printBird() changes it twice on the way, and byebye() sets the last for the message.
 */
#include "program/farewell.h"

#include "console/console.h"
#include "console/console_colors.h"

using console::endl;

namespace {

// Thirteen lines: a tab and the drawing, padded with blanks on the right.
const char* const kBird[13] = {
    "\t                    ,.-\"-.                                      ",
    "\t                   /  o  >  ",
    "\t               _.-'    .'                                       ",
    "\t \\'--.__        _.-'   /                                        ",
    "\t \\__   '''--..__.-'   ''--..__      _.)                         ",
    "\t              \\'-.__            '--.._  \\                       ",
    "\t                '-.__   %%%%%%%%    _.-'                       ",
    "\t               \\   '-.__%%%%%%__.-'   /               ",
    "\t           _.-' '-.___________.-'  '-.__.'                ",
    "\t  ================================||========           ",
    "\t            ||     ||                      ||               ",
    "\t  ===================================                       ",
    "\t                              \\_(%)_/                          ",
};

}  // namespace

void printBird() {
    console::Output& out = console::out();
    out << "\n";
    out << kBird[0] << endl;
    // No line end here, because the verse follows on the same row in its own colour.
    out << kBird[1];
    setYellowon5f();
    out << "\t暗香浮动月黄昏" << endl;
    setCayonon5f();
    // Rows 0 and 1 are already out; the bound must match the size of kBird.
    for (int i = 2; i < 13; ++i) out << kBird[i] << endl;
}

void byebye() {
    setCayonon5f();
    printBird();
    setWhiteon5f();
    console::out() << "\n\tThank you for using~byebye~\n" << endl;
}
