#include "puzzles/hanoi/hanoi.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/notice.h"
#include "puzzles/counter.h"
#include "puzzles/hanoi/code.h"
#include "puzzles/hanoi/hanoi_whole_words.h"
#include "puzzles/hanoi/hanoi_words.h"
#include "teaching/exercise.h"
#include "teaching/picture.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"

using console::endl;

namespace {

// Above this many disks the step count no longer fits a 32-bit signed number.
constexpr int kMaxDisks = 31;

// The number of the move last printed, as decimal text counted up in place
// (a few instructions a move, where formatting the number takes tens);
// written anew when the count did not go up by one.
class MoveNumber {
   public:
    // Writes `n` at `out`; returns the end.
    char* put(char* out, long long n) {
        if (n == value_ + 1 && n > 1)
            countUp();
        else
            length_ = static_cast<std::size_t>(
                std::to_chars(digits_, digits_ + sizeof digits_, n).ptr - digits_);
        value_ = n;
        std::memcpy(out, digits_, length_);
        return out + length_;
    }

   private:
    // The next number: the nines at the end become zeros, the digit before
    // them goes up, or (all nines) a 1 comes in front.
    void countUp() {
        std::size_t at = length_;
        while (at > 0 && digits_[at - 1] == '9') digits_[--at] = '0';
        if (at > 0) {
            ++digits_[at - 1];
            return;
        }
        std::memmove(digits_ + 1, digits_, length_);
        digits_[0] = '1';
        ++length_;
    }

    char digits_[24] = {};  // the number's digits, the first `length_`
    std::size_t length_ = 0;
    long long value_ = 0;
};

MoveNumber moveNumber;

// "\tStep N: Move from A to C", one line made in place in the output's
// buffer.
void printMove(console::Output& out, char from, char to) {
    console::checkpoint();
    ++cnt;
    static constexpr char kStep[] = "\tStep ";
    static constexpr char kMove[] = ": Move from ";
    static constexpr char kTo[] = " to ";
    char* at = out.room(64);
    std::memcpy(at, kStep, sizeof kStep - 1);
    at = moveNumber.put(at + sizeof kStep - 1, cnt);
    std::memcpy(at, kMove, sizeof kMove - 1);
    at += sizeof kMove - 1;
    *at++ = from;
    std::memcpy(at, kTo, sizeof kTo - 1);
    at += sizeof kTo - 1;
    *at++ = to;
    *at++ = '\n';
    out.commit(at);
}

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
// count is the disk it moves. One run per number of disks. A call opens on
// the line that makes it (the first call on the head of hanoi) and returns
// at its end.
class HanoiTrace : public HanoiObserver {
   public:
    HanoiTrace(teaching::Visit& visit, int disks)
        : visit_(visit),
          calledLine_(hanoiCode().line("called")),
          oneLine_(hanoiCode().line("one")),
          moveOneLine_(hanoiCode().line("move-one")),
          firstLine_(hanoiCode().line("first")),
          moveLine_(hanoiCode().line("move")),
          secondLine_(hanoiCode().line("second")),
          returnLine_(hanoiCode().line("return")) {
        const HanoiFrame* none = nullptr;
        run_.emplace(
            visit,
            teaching::title(disks == 1 ? HanoiWord::kTitleHanoiOne : HanoiWord::kTitleHanoi, disks),
            std::initializer_list<teaching::Shot>{
                teaching::Shot("frames", none, 0, frameText, frameJson)},
            [disks](teaching::JsonWriter& json) { json.key("disks").value(disks); }, &hanoiCode());
        for (int d = disks; d >= 1; --d) pegs_[0].push_back(d);
        // The move the question about the whole run asks of: one of the
        // 2^n - 1, chosen by the exercise's seed (or by the disks).
        if (disks > 0 && run_->wantsRunQuestions())
            askedMove_ = 1 + static_cast<long long>(teaching::placeAskedAbout(
                                 (1ULL << disks) - 1, "hanoi " + std::to_string(disks)));
    }
    void done() {
        if (openAtMove_ > 0) run_->askAboutRun([this] { return openCallsQuestion(); });
        run_->done();
    }
    // Whether a view takes the steps (else the run is only started and ended).
    bool followed() const { return run_->followed(); }

    void opened(const HanoiFrame& call) override {
        calls_.push_back(call);
        run_->event("push", [&](teaching::Event& e) {
            // The first half's call moves from its caller's source, the
            // second's from its caller's spare.
            const std::size_t depth = calls_.size() - 1;
            change(e, call,
                   depth == 0                              ? calledLine_
                   : call.from == calls_[depth - 1].from ? firstLine_
                                                           : secondLine_);
        });
    }
    void closed(const HanoiFrame& call) override {
        if (texts_.size() == calls_.size()) texts_.pop_back();
        calls_.pop_back();
        run_->event("pop", [&](teaching::Event& e) { change(e, call, returnLine_); });
    }
    void moving(const HanoiFrame& mover) override {
        run_->ask([&] { return moveQuestion(mover); });
        // The calls open at the move asked about, as the frames' pushes and
        // pops left them.
        if (askedMove_ > 0 && ++moves_ == askedMove_) {
            openAtMove_ = calls_.size();
            moverAtMove_ = mover;
            for (const HanoiFrame& call : calls_)
                callsAtMove_ += (callsAtMove_.empty() ? "" : " ") + frameText(call);
        }
    }
    void moved(const HanoiFrame& mover) override {
        std::vector<int>& from = pegs_[mover.from - 'A'];
        if (!from.empty()) from.pop_back();
        pegs_[mover.to - 'A'].push_back(mover.disks);
        run_->step("move", [&](teaching::Event& e) {
            e.field("disk", mover.disks);
            e.custom("from", [&mover](teaching::JsonWriter& json) { json.character(mover.from); });
            e.custom("to", [&mover](teaching::JsonWriter& json) { json.character(mover.to); });
            e.code(mover.disks == 1 ? moveOneLine_ : moveLine_);
            e.line(stackWords_, calls());
        });
    }

   private:
    // A push or pop of the frames: the call, on line `line` of the code.
    static void change(teaching::Event& e, const HanoiFrame& call, int line) {
        e.stack("frames").custom("value",
                                 [&call](teaching::JsonWriter& json) { frameJson(json, call); });
        e.code(line);
    }

    // The open calls as a stack; each call's words are made once, when a
    // line first shows it.
    teaching::Shot calls() {
        while (texts_.size() < calls_.size()) texts_.push_back(frameText(calls_[texts_.size()]));
        return teaching::Shot(
            "frames", texts_.data(), texts_.size(),
            [](const std::string& text) -> const std::string& { return text; },
            [](teaching::JsonWriter& json, const std::string& text) { json.value(text); });
    }

    // From which peg to which does the call on top move its disk? The pegs
    // as the move finds them and the open calls; the move belongs to the
    // call on top, a part of the call below it.
    teaching::Question moveQuestion(const HanoiFrame& mover) {
        teaching::Question q;
        q.kind = "hanoi-move";
        q.text = teaching::say(HanoiWord::kAskHanoiMove, mover.disks);
        q.form = teaching::AnswerForm::kPegs;
        q.expected = std::string{mover.from, mover.to};
        for (int peg = 0; peg < 3; ++peg) {
            std::string disks;
            for (int d : pegs_[peg]) disks += (disks.empty() ? "" : " ") + std::to_string(d);
            q.picture.push_back(teaching::say(HanoiWord::kPeg,
                                              std::string(1, static_cast<char>('A' + peg)), disks));
        }
        q.picture.push_back(
            teaching::labelled(visit_, teaching::say(HanoiWord::kOpenCalls, ""), calls()));
        q.explanation = "hanoi-subproblem";
        const auto peg = [](char c) { return std::string(1, c); };
        if (mover.disks == 1)
            q.reason.push_back(teaching::say(HanoiWord::kWhyHanoiOne, peg(mover.from),
                                             peg(mover.via), peg(mover.to)));
        else
            q.reason.push_back(teaching::say(HanoiWord::kWhyHanoi, mover.disks, peg(mover.from),
                                             peg(mover.via), peg(mover.to)));
        if (calls_.size() >= 2) {
            const HanoiFrame& outer = calls_[calls_.size() - 2];
            const bool first = mover.from == outer.from && mover.to == outer.via;
            q.reason.push_back(
                teaching::say(first ? HanoiWord::kWhyHanoiFirst : HanoiWord::kWhyHanoiSecond,
                              frameText(outer), peg(mover.from), peg(mover.to)));
        }
        // One disk: n == 1 holds and the call moves it at once; a call of
        // more moves its disk between its two halves.
        if (mover.disks == 1) {
            q.codeLine = oneLine_;
            q.decides = teaching::Question::Decides::kHolds;
            q.nextLine = moveOneLine_;
        } else {
            q.codeLine = moveLine_;
        }
        return q;
    }

    // How many calls are open when move k is made? The move's disk and pegs,
    // and the calls open then; the rule: the call on top makes the move.
    teaching::Question openCallsQuestion() const {
        teaching::Question q;
        q.kind = "open-calls";
        q.text = teaching::say(HanoiWholeWord::kAskOpenCalls, askedMove_);
        q.form = teaching::AnswerForm::kNumber;
        q.expected = std::to_string(openAtMove_);
        q.explanation = "open-calls-at-move";
        q.reason = {teaching::say(HanoiWholeWord::kWhyOpenCalls, askedMove_, moverAtMove_.disks,
                                  std::string(1, moverAtMove_.from),
                                  std::string(1, moverAtMove_.to), callsAtMove_, openAtMove_)};
        return q;
    }

    teaching::Visit& visit_;
    std::optional<teaching::Run> run_;
    // The move the question about the whole run asks of (0: none), the
    // moves so far, and the calls open at that move.
    long long askedMove_ = 0;
    long long moves_ = 0;
    std::size_t openAtMove_ = 0;
    HanoiFrame moverAtMove_{};
    std::string callsAtMove_;
    std::vector<HanoiFrame> calls_;   // the open calls, the first at the bottom
    std::vector<std::string> texts_;  // their words, as far as a line needed them
    std::vector<int> pegs_[3];        // each peg's disks from the bottom
    // A move's words before its stack.
    const std::string stackWords_ = teaching::say(HanoiWord::kRecursionStack);
    // The lines of the code the steps run.
    int calledLine_;
    int oneLine_;
    int moveOneLine_;
    int firstLine_;
    int moveLine_;
    int secondLine_;
    int returnLine_;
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
        // The 8 that leaves the item is solved, but it is no run. A run that
        // no view follows (a record alone) is solved untold.
        std::optional<HanoiTrace> frames;
        if (visit.on() && number != 8) frames.emplace(visit, number);
        if (frames && frames->followed())
            hanoi(number, 'A', 'B', 'C', *frames);
        else
            hanoi(number, 'A', 'B', 'C');
        if (frames) frames->done();
        setGreenon5f();
        out << "\n\tThe total steps are: " << cnt << endl;
        setWhiteon5f();
    } while (number != 8);
}
