#include "puzzles/hanoi.h"

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/notice.h"
#include "console/trace.h"
#include "puzzles/counter.h"

using console::endl;

namespace {

// Above this many disks the step count no longer fits a 32-bit signed number.
constexpr int kMaxDisks = 31;

void printMove(console::Output& out, char from, char to) {
    console::checkpoint();
    ++cnt;
    out << "\tStep " << cnt << ": Move from " << from << " to " << to << endl;
}

// Each move's recursion stack: the calls still open, the mover on top.
class HanoiTrace : public HanoiObserver {
   public:
    explicit HanoiTrace(console::Trace& trace) : trace_(trace) {}

    void moved(const SqStack<HanoiFrame>& frames) override {
        trace_.step([&] {
            return "recursion stack " + console::stackText(frames, [](const HanoiFrame& f) {
                       return "hanoi(" + std::to_string(f.disks) + "," + f.from + "," + f.via +
                              "," + f.to + ")";
                   });
        });
    }

   private:
    console::Trace& trace_;
};

}  // namespace

void hanoi(int n, char A, char B, char C) {
    console::Output& out = console::out();
    auto print = [&out](char from, char to) { printMove(out, from, to); };
    hanoiMoves(n, A, B, C, print);
}

void hanoi(int n, char A, char B, char C, HanoiObserver& observer) {
    console::Output& out = console::out();
    SqStack<HanoiFrame> frames(10);
    auto print = [&out, &observer](char from, char to, const SqStack<HanoiFrame>& open) {
        printMove(out, from, to);
        observer.moved(open);
    };
    hanoiMovesWithFrames(n, A, B, C, print, frames);
}

void HanoiTower() {
    console::Output& out = console::out();
    console::Input& in = console::in();
    out << "\n\t========================Hanoi Tower Problem=======================" << endl;
    setCayonon5f();
    out << "\nYou have 3 rods and N disks of different sizes which can slide onto any tower.  "
           "The disks are sorted in ascending order of size from top to bottom. You have the "
           "following constraints: "
        << endl;
    out << "\n * (A) Only one disk can be moved at a time." << endl;
    out << " * (B) A disk is slid off the top of one rod onto the next rod." << endl;
    out << " * (C) A disk can only be placed on top of a larger disk." << endl;
    out << "\nWrite a program to move the N disks from the first rod to the last rod." << endl;
    setWhiteon5f();
    setGreenon5f();
    out << "\n\t  ================Press 8 to return to MENU===============  " << endl;
    setWhiteon5f();
    console::Trace trace;
    HanoiTrace frames(trace);
    int number = 0;
    do {
        cnt = 0;
        // No discard here: what follows an accepted number on its line is the
        // next entry.
        out << "\n\tPlease input a number: ";
        setGreenon5f();
        while (!in.readInt(number) || number < 0 || number > kMaxDisks) showNotice();
        setWhiteon5f();
        out << endl;
        if (trace.on())
            hanoi(number, 'A', 'B', 'C', frames);
        else
            hanoi(number, 'A', 'B', 'C');
        setGreenon5f();
        out << "\n\tThe total steps are: " << cnt << endl;
        setWhiteon5f();
    } while (number != 8);
    trace.finish();
}
