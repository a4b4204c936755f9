#include "puzzles/hanoi.h"

#include <optional>
#include <string>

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

std::string frameText(const HanoiFrame& f) {
    return "hanoi(" + std::to_string(f.disks) + "," + f.from + "," + f.via + "," + f.to + ")";
}

void frameJson(console::JsonWriter& json, const HanoiFrame& f) {
    json.beginObject();
    json.key("n").value(f.disks);
    json.key("from").value(std::string(1, f.from));
    json.key("via").value(std::string(1, f.via));
    json.key("to").value(std::string(1, f.to));
    json.endObject();
}

// Each move with its recursion stack: the calls still open, the mover on
// top, whose disk count is the disk it moves. One run per number of disks.
class HanoiTrace : public HanoiObserver {
   public:
    HanoiTrace(console::Trace& trace, int disks) {
        const HanoiFrame* none = nullptr;
        run_.emplace(trace, "hanoi " + std::to_string(disks) + (disks == 1 ? " disk" : " disks"),
                     std::initializer_list<console::Shot>{
                         console::Shot("frames", none, 0, frameText, frameJson)},
                     [disks](console::JsonWriter& json) { json.key("disks").value(disks); });
    }
    void done() { run_->done(); }

    void moving(const SqStack<HanoiFrame>& frames) override {
        const HanoiFrame& mover = *(frames.end() - 1);
        const std::string disk = std::to_string(mover.disks);
        run_->ask({console::quizText("disk " + disk + ": from which peg to which? (e.g. AC)",
                                     "第 " + disk + " 号盘：从哪根柱移到哪根柱？(如 AC)"),
                   std::string{mover.from, mover.to},
                   {"AB", "AC", "BA", "BC", "CA", "CB"}});
    }
    void opened(const SqStack<HanoiFrame>& frames) override {
        const HanoiFrame& call = *(frames.end() - 1);
        run_->event("push", [&](console::Event& e) {
            e.field("stack", "frames").custom("value", [&call](console::JsonWriter& json) {
                frameJson(json, call);
            });
        });
    }
    void closed(const HanoiFrame& frame, const SqStack<HanoiFrame>&) override {
        run_->event("pop", [&](console::Event& e) {
            e.field("stack", "frames").custom("value", [&frame](console::JsonWriter& json) {
                frameJson(json, frame);
            });
        });
    }
    void moved(const SqStack<HanoiFrame>& frames) override {
        run_->step("move", [&](console::Event& e) {
            const console::Shot open("frames", frames.begin(),
                                     static_cast<std::size_t>(frames.size()), frameText, frameJson);
            const HanoiFrame& mover = *(frames.end() - 1);
            e.field("disk", mover.disks)
                .field("from", std::string(1, mover.from))
                .field("to", std::string(1, mover.to));
            e.line("recursion stack", open);
        });
    }

   private:
    std::optional<console::TraceRun> run_;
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
    struct Calls {
        console::Output& out;
        HanoiObserver& observer;
        void opened(const SqStack<HanoiFrame>& open) { observer.opened(open); }
        void move(char from, char to, const SqStack<HanoiFrame>& open) {
            observer.moving(open);
            printMove(out, from, to);
            observer.moved(open);
        }
        void closed(const HanoiFrame& frame, const SqStack<HanoiFrame>& open) {
            observer.closed(frame, open);
        }
    } calls{out, observer};
    hanoiMovesWithFrames(n, A, B, C, calls, frames);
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
    console::Trace trace(11);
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
        if (trace.on()) {
            HanoiTrace frames(trace, number);
            hanoi(number, 'A', 'B', 'C', frames);
            frames.done();
        } else {
            hanoi(number, 'A', 'B', 'C');
        }
        setGreenon5f();
        out << "\n\tThe total steps are: " << cnt << endl;
        setWhiteon5f();
    } while (number != 8);
}
