/*
 * Runs the Hanoi item at the console: reads numbers of disks, prints the numbered moves and, when
 * the visit is on, reports them to a trace. One recursion, solve, serves both forms of hanoi and
 * calls its observer around the two halves and the move between them. HanoiTrace turns those calls
 * into push and pop events, questions and steps of a teaching::Run. The step numbers come from the
 * global cnt, which HanoiTower clears before each solution.
 */
#include "puzzles/hanoi.h"

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/notice.h"
#include "puzzles/counter.h"
#include "teaching/trace.h"

using console::endl;

namespace {

// Above this many disks the step count no longer fits a 32-bit signed number.
constexpr int kMaxDisks = 31;

// The count goes up before the line is written, so after a reset the first move is step 1 and cnt
// ends as the total.
void printMove(console::Output& out, char from, char to) {
    console::checkpoint();
    ++cnt;
    out << "\tStep " << cnt << ": Move from " << from << " to " << to << endl;
}

// The frame {3, A, B, C} becomes "hanoi(3,A,B,C)". The array has no closing null, so append is
// given its length.
std::string frameText(const HanoiFrame& f) {
    std::string text = "hanoi(";
    text += std::to_string(f.disks);
    const char rest[] = {',', f.from, ',', f.via, ',', f.to, ')'};
    return text.append(rest, sizeof rest);
}

void frameJson(teaching::JsonWriter& json, const HanoiFrame& f) {
    json.beginObject();
    json.key("n").value(f.disks);
    json.key("from").character(f.from);
    json.key("via").character(f.via);
    json.key("to").character(f.to);
    json.endObject();
}

// The moves, told nothing: the compiler keeps only the recursion.
struct Unobserved final : HanoiObserver {};

// Two disks from A to C: the inner call with 1 disk moves A to B, this call moves A to C, and the
// last inner call moves B to C. The observer hears opened, moving, moved and closed in that order
// for a call, with the inner calls' reports nested between them.
template <typename Observer>
void solve(int n, char A, char B, char C, console::Output& out, Observer& observer) {
    // A call with no disks returns before opened, so the observer never sees a frame with 0 disks.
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
        // A typed null pointer with a count of 0 describes the stack of frames before the first
        // call opens.
        const HanoiFrame* none = nullptr;
        run_.emplace(
            visit,
            teaching::title(
                disks == 1 ? teaching::Word::kTitleHanoiOne : teaching::Word::kTitleHanoi, disks),
            std::initializer_list<teaching::Shot>{
                teaching::Shot("frames", none, 0, frameText, frameJson)},
            [disks](teaching::JsonWriter& json) { json.key("disks").value(disks); });
    }
    void done() { run_->done(); }

    // The words are kept only when the run wants steps, but the push event is offered to the run
    // either way.
    void opened(const HanoiFrame& call) override {
        // Each open call's words are made once, for every move's line.
        if (run_->wantsSteps()) frames_.push_back(frameText(call));
        change("push", call);
    }
    void closed(const HanoiFrame& call) override {
        // In a run that wants no steps, opened stored nothing, so there may be nothing to take
        // off.
        if (!frames_.empty()) frames_.pop_back();
        change("pop", call);
    }
    // Comes before the move is printed, so the line cannot give the answer away. The expected
    // answer is two letters, source then target, such as "AC"; the choices are the six ordered
    // pairs of different pegs.
    void moving(const HanoiFrame& mover) override {
        run_->ask([&] {
            return teaching::Question(teaching::say(teaching::Word::kAskHanoiMove, mover.disks),
                                      std::string{mover.from, mover.to},
                                      {"AB", "AC", "BA", "BC", "CA", "CB"});
        });
    }
    // The mover has not closed yet, so its words are still on top. With 2 disks the first step
    // shows hanoi(2,A,B,C) below hanoi(1,A,C,B), and its disk is 1.
    void moved(const HanoiFrame& mover) override {
        run_->step("move", [&](teaching::Event& e) {
            e.field("disk", mover.disks);
            e.custom("from", [&mover](teaching::JsonWriter& json) { json.character(mover.from); });
            e.custom("to", [&mover](teaching::JsonWriter& json) { json.character(mover.to); });
            e.line(
                teaching::say(teaching::Word::kRecursionStack),
                teaching::Shot(
                    "frames", frames_.data(), frames_.size(),
                    [](const std::string& text) { return text; },
                    [](teaching::JsonWriter& json, const std::string& text) { json.value(text); }));
        });
    }

   private:
    void change(const char* kind, const HanoiFrame& call) {
        run_->event(kind, [&](teaching::Event& e) {
            e.stack("frames").custom(
                "value", [&call](teaching::JsonWriter& json) { frameJson(json, call); });
        });
    }

    // Optional because the constructor fills it in its body; the other methods rely on that.
    std::optional<teaching::Run> run_;
    std::vector<std::string> frames_;  // the open calls' words, the first at the bottom
};

}  // namespace

// Adds to cnt without clearing it, so the caller must reset it for the steps to start at 1.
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
    // One visit spans the whole loop, so the runs for successive numbers belong to it together.
    teaching::Visit visit(11);
    int number = 0;
    do {
        cnt = 0;
        // No discard here: what follows an accepted number on its line is the
        // next entry.
        out << "\n\tPlease input a number: ";
        // Asks again until the number is from 0 to 31. 0 is accepted and prints no moves; 31 would
        // take 2^31 - 1 = 2147483647.
        setGreenon5f();
        while (!in.readInt(number) || number < 0 || number > kMaxDisks) showNotice();
        setWhiteon5f();
        out << endl;
        if (visit.on()) {
            HanoiTrace frames(visit, number);
            hanoi(number, 'A', 'B', 'C', frames);
            // Ends the run after the last call has closed and before the trace goes out of scope.
            frames.done();
        } else {
            hanoi(number, 'A', 'B', 'C');
        }
        setGreenon5f();
        out << "\n\tThe total steps are: " << cnt << endl;
        // The test comes after the solution, so 8 also prints its 255 moves before the item ends.
        setWhiteon5f();
    } while (number != 8);
}
