#include "puzzles/hanoi.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/notice.h"
#include "teaching/trace.h"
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

void frameJson(teaching::JsonWriter& json, const HanoiFrame& f) {
    json.beginObject();
    json.key("n").value(f.disks);
    json.key("from").value(std::string(1, f.from));
    json.key("via").value(std::string(1, f.via));
    json.key("to").value(std::string(1, f.to));
    json.endObject();
}

// The moves, told nothing: the compiler keeps only the recursion.
struct Unobserved final : HanoiObserver {};

template <typename Observer>
void solve(int n, char A, char B, char C, console::Output& out, Observer& observer) {
    if (n <= 0) return;
    const HanoiFrame call{n, A, B, C};
    observer.opened(call);
    solve(n - 1, A, C, B, out, observer);
    observer.moving(call);
    printMove(out, A, C);
    observer.moved(call);
    solve(n - 1, B, A, C, out, observer);
    observer.closed(call);
}

// Each move with its recursion stack: the calls still open (the frames
// stack, whose pushes and pops are events), the mover on top, whose disk
// count is the disk it moves. One run per number of disks.
class HanoiTrace : public HanoiObserver {
   public:
    HanoiTrace(teaching::Visit& visit, int disks) {
        const HanoiFrame* none = nullptr;
        run_.emplace(visit,
                     teaching::title(disks == 1 ? teaching::Word::kTitleHanoiOne
                                                : teaching::Word::kTitleHanoi,
                                     disks),
                     std::initializer_list<teaching::Shot>{
                         teaching::Shot("frames", none, 0, frameText, frameJson)},
                     [disks](teaching::JsonWriter& json) { json.key("disks").value(disks); });
    }
    void done() { run_->done(); }

    void opened(const HanoiFrame& call) override {
        frames_.push(call);
        change("push", call);
    }
    void closed(const HanoiFrame& call) override {
        frames_.pop();
        change("pop", call);
    }
    void moving(const HanoiFrame& mover) override {
        run_->ask({teaching::say(teaching::Word::kAskHanoiMove, mover.disks),
                   std::string{mover.from, mover.to},
                   {"AB", "AC", "BA", "BC", "CA", "CB"}});
    }
    void moved(const HanoiFrame& mover) override {
        run_->step("move", [&](teaching::Event& e) {
            e.field("disk", mover.disks)
                .field("from", std::string(1, mover.from))
                .field("to", std::string(1, mover.to));
            e.line(teaching::say(teaching::Word::kRecursionStack),
                   teaching::Shot("frames", frames_.begin(),
                                  static_cast<std::size_t>(frames_.size()), frameText, frameJson));
        });
    }

   private:
    void change(const char* kind, const HanoiFrame& call) {
        run_->event(kind, [&](teaching::Event& e) {
            e.stack("frames").custom("value",
                                     [&call](teaching::JsonWriter& json) { frameJson(json, call); });
        });
    }

    std::optional<teaching::Run> run_;
    SqStack<HanoiFrame> frames_{10};
};

}  // namespace

void hanoi(int n, char A, char B, char C) {
    Unobserved none;
    solve(n, A, B, C, console::out(), none);
}

void hanoi(int n, char A, char B, char C, HanoiObserver& observer) {
    solve(n, A, B, C, console::out(), observer);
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
    teaching::Visit visit(11);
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
        if (visit.on()) {
            HanoiTrace frames(visit, number);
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
