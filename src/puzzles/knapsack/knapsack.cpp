#include "puzzles/knapsack/knapsack.h"

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "puzzles/counter.h"
#include "puzzles/knapsack/code.h"
#include "puzzles/knapsack/knapsack_words.h"
#include "stack/shared_stack.h"
#include "teaching/picture.h"
#include "teaching/text_width.h"
#include "teaching/trace.h"
#include "teaching/waits.h"

using console::endl;

namespace {

// The search, told nothing: the compiler keeps only the search.
struct Unobserved final : KnapsackObserver {};

template <typename Observer>
bool stackSearch(int n, int* w, int T, Observer& observer) {
    const int volume = T;
    cnt = 0;
    s.clear();
    observer.cleared(s);
    int k = 0;
    for (;;) {
        while (T > 0 && k < n) {
            if (w[k] <= T) {
                s.push(w[k]);
                T -= w[k];
                observer.pushed(w[k], s, volume - T);
            } else {
                observer.skipped(w[k], volume - T);
            }
            ++k;
        }
        if (T == 0) {
            s.print();
            ++cnt;
            observer.solved(cnt, s);
        }
        // An empty stack here means nothing was taken and nothing is left to
        // try below: no further selection can follow.
        if (s.empty()) return false;
        int tmp = s.pop();
        // A popped volume names its item; with repeated volumes the last
        // matching index wins.
        for (int i = 0; i < n; ++i)
            if (w[i] == tmp) k = i;
        T += w[k];
        observer.popped(tmp, s, volume - T);
        ++k;
        if (s.empty() && k == n) return false;
    }
}

}  // namespace

bool Knapsack_Stack(int n, int* w, int T) {
    Unobserved none;
    return stackSearch(n, w, T, none);
}

bool Knapsack_Stack(int n, int* w, int T, KnapsackObserver& observer) {
    return stackSearch(n, w, T, observer);
}

bool Knapsack_BFS(int n, int* w, int T) {
    for (int i = n - 1; i >= 0; --i) {
        s.push(w[i]);
        if (T - w[i] > 0)
            Knapsack_BFS(i, w, T - w[i]);
        else if (w[i] == T) {
            s.print();
            ++cnt;
        }
        s.pop();
    }
    return false;
}

namespace {

// The stack search as one run: each push and pop with the volume the stack
// then holds, each item skipped and why, each solution.
class KnapsackTrace : public KnapsackObserver {
   public:
    KnapsackTrace(teaching::Visit& visit, const int* w, int n, int volume)
        : visit_(visit),
          w_(w),
          n_(n),
          volume_(volume),
          clearLine_(knapsackCode().line("clear")),
          fitsLine_(knapsackCode().line("fits")),
          pushLine_(knapsackCode().line("push")),
          solutionLine_(knapsackCode().line("solution")),
          popLine_(knapsackCode().line("pop")) {
        run_.emplace(
            visit, teaching::title(KnapsackWord::kTitleKnapsack, volume),
            std::initializer_list<teaching::Shot>{stack(s)},
            [w, n, volume](teaching::JsonWriter& json) {
                json.key("items").beginArray();
                for (int i = 0; i < n; ++i) json.value(w[i]);
                json.endArray();
                json.key("capacity").value(volume);
            },
            &knapsackCode());
    }
    void done() { run_->done(); }
    // Whether a view takes the steps (else the run is only started and ended).
    bool followed() const { return run_->followed(); }

    void cleared(const SqStack<int>&) override {
        run_->event("clear", [this](teaching::Event& e) { e.stack("s").code(clearLine_); });
        // The stack emptied is the state the first question finds.
        run_->beginStep();
    }
    void pushed(int volume, const SqStack<int>& stack, int held) override {
        run_->step("push", [&](teaching::Event& e) {
            e.ask([&] {
                std::vector<int> before(stack.begin(), stack.end() - 1);
                return tried(volume, held - volume, before, true);
            });
            e.stack("s").field("value", volume).field("volume", held).code(pushLine_);
            e.line(teaching::say(KnapsackWord::kPushVolume, item(volume), held),
                   KnapsackTrace::stack(stack));
        });
    }
    void skipped(int volume, int held) override {
        run_->step("note", [&](teaching::Event& e) {
            e.ask([&] {
                std::vector<int> before(s.begin(), s.end());
                return tried(volume, held, before, false);
            });
            e.field("skip", volume).field("volume", held).code(fitsLine_);
            e.line(teaching::say(KnapsackWord::kSkipItem, item(volume), volume, held, volume_));
        });
    }
    void popped(int volume, const SqStack<int>& stack, int held) override {
        run_->step("pop", [&](teaching::Event& e) {
            e.stack("s").field("value", volume).field("volume", held).code(popLine_);
            e.line(teaching::say(KnapsackWord::kPopVolume, item(volume), held),
                   KnapsackTrace::stack(stack));
        });
    }
    void solved(long long count, const SqStack<int>& stack) override {
        run_->step("note", [&](teaching::Event& e) {
            e.field("solution", count).code(solutionLine_);
            e.line(teaching::say(KnapsackWord::kSolutionFound, count), KnapsackTrace::stack(stack));
        });
    }

   private:
    static teaching::Shot stack(const SqStack<int>& stack) { return teaching::numbers("s", stack); }

    // An item as the text of the problem names it: W0 to Wn-1, with its
    // volume ("W2 = 4"). A volume names its item (the volumes differ).
    std::string item(int volume) const {
        int index = 0;
        for (int i = 0; i < n_; ++i)
            if (w_[i] == volume) index = i;
        return teaching::say(KnapsackWord::kItem, index, volume);
    }

    // Push the item of `volume` or skip it, with `held` in the backpack and
    // `before` on the stack? The items, and the backpack as the step finds
    // it.
    teaching::Question tried(int volume, int held, const std::vector<int>& before,
                             bool fits) const {
        teaching::Question q;
        q.kind = "push-or-skip";
        q.text = teaching::say(KnapsackWord::kAskPushOrSkip, item(volume), held, volume_);
        q.form = teaching::AnswerForm::kPushSkip;
        q.expected = fits ? "p" : "s";
        std::string items;
        for (int i = 0; i < n_; ++i)
            items += (i > 0 ? teaching::say(KnapsackWord::kComma) : "") +
                     teaching::say(KnapsackWord::kItem, i, w_[i]);
        q.picture.push_back(teaching::say(KnapsackWord::kItems, items));
        q.picture.push_back(teaching::labelled(
            visit_, teaching::say(KnapsackWord::kBackpack, held, volume_, ""),
            teaching::Shot(
                "s", before.data(), before.size(), [](int v) { return std::to_string(v); },
                [](teaching::JsonWriter& json, int v) { json.value(v); })));
        q.explanation = fits ? "item-fits" : "item-does-not-fit";
        q.reason = {teaching::say(fits ? KnapsackWord::kWhyFits : KnapsackWord::kWhyTooBig, held,
                                  volume, held + volume, volume_, item(volume))};
        // The test of the item's volume decides: it goes in when it holds.
        q.codeLine = fitsLine_;
        q.decides = fits ? teaching::Question::Decides::kHolds : teaching::Question::Decides::kFails;
        q.nextLine = fits ? pushLine_ : 0;
        return q;
    }

    teaching::Visit& visit_;
    const int* w_;
    int n_;
    int volume_;
    // The lines of the code the steps run.
    int clearLine_;
    int fitsLine_;
    int pushLine_;
    int solutionLine_;
    int popLine_;
    std::optional<teaching::Run> run_;
};

// `seconds`: the search's time (the calendar clock's seconds, without the
// time the user took at the trace's waits).
void reportSearch(long long seconds) {
    setGreenon5f();
    console::out() << "\n\tThere are " << cnt << " solutions. Time used: " << seconds << endl;
    setWhiteon5f();
}

}  // namespace

namespace {

const KnapsackData* exerciseData = nullptr;

}  // namespace

void useKnapsackData(const KnapsackData* data) {
    exerciseData = data;
}

void Knapsack() {
    const EmptiedOnExit<int> scratch(s);
    console::Output& out = console::out();
    out << "\n\t=======================Knapsack Problem=======================" << endl;
    setCayonon5f();
    out << "A backpack has a volume of T. There are N items with volumes of W0, W1...Wn-1. Ask "
           "if you can put some of these N items into the backpack so that the sum of their "
           "volumes is exactly T. For example:"
        << endl;
    out << "\t(A)The volume of the backpack is T=10." << endl;
    out << "\t(B)The number of the items is N=6." << endl;
    out << "\t(C)Each volume of the items is W[6]={1,8,4,3,5,2}." << endl;
    out << "\t(D)The solutions are: (1,4,3,2) (1,4,5) (8,2) (3,5,2)" << endl;
    std::vector<int> w = {1, 8, 4, 3, 5, 2};
    int T = 10;
    if (exerciseData != nullptr) {
        // An assignment's exercise: the example stays the example.
        w = exerciseData->items;
        T = exerciseData->volume;
        std::string volumes;
        for (std::size_t i = 0; i < w.size(); ++i)
            volumes += (i > 0 ? "," : "") + std::to_string(w[i]);
        out << teaching::say(KnapsackWord::kThisExercise, T, w.size(), volumes) << endl;
    }
    setWhiteon5f();
    setGreenon5f();
    out << "\n\tPress ANY key to show the solutions." << endl;
    setWhiteon5f();
    console::in().discard();
    console::in().getChar();

    const int n = static_cast<int>(w.size());
    cnt = 0;
    setCayonon5f();
    out << "Solutions of First Algorithm are: " << endl;
    setWhiteon5f();
    teaching::Visit visit(13);
    const teaching::SearchClock first;
    if (visit.on()) {
        KnapsackTrace steps(visit, w.data(), n, T);
        if (steps.followed())
            Knapsack_Stack(n, w.data(), T, steps);
        else
            Knapsack_Stack(n, w.data(), T);
        steps.done();
    } else {
        Knapsack_Stack(n, w.data(), T);
    }
    reportSearch(first.seconds());

    s.clear();
    cnt = 0;
    out << "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++";
    setCayonon5f();
    out << "\nSolutions of Second Algorithm are: " << endl;
    setWhiteon5f();
    const teaching::SearchClock second;
    Knapsack_BFS(n, w.data(), T);
    reportSearch(second.seconds());
}
