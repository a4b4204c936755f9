#include "puzzles/knapsack/generator.h"

#include "console/console.h"
#include "puzzles/counter.h"
#include "stack/shared_stack.h"

#include <memory>
#include <sstream>
#include <vector>

KnapsackData knapsackData(teaching::Random& random, int level) {
    const int count = 4 + level;
    std::vector<int> volumes;
    for (int v = 1; v <= 12; ++v) volumes.push_back(v);
    random.shuffle(volumes);
    volumes.resize(static_cast<std::size_t>(count));
    // The backpack: what two to four of the items fill exactly.
    std::vector<int> chosen = volumes;
    random.shuffle(chosen);
    const int taken = random.between(2, 4);
    int volume = 0;
    for (int i = 0; i < taken; ++i) volume += chosen[static_cast<std::size_t>(i)];
    return {volume, volumes};
}

namespace {

// The quiz's questions of the stack search on `data`: one for each item
// tried, taken or skipped. The search is run aside, its printing to no
// screen and the shared stack given back as it was.
long long triedItems(const KnapsackData& data) {
    struct Counter final : KnapsackObserver {
        long long tried = 0;
        void pushed(int, const SqStack<int>&, int) override { ++tried; }
        void skipped(int, int) override { ++tried; }
    } counter;
    const std::vector<int> kept(s.begin(), s.end());
    const long long found = cnt;
    {
        std::istringstream none;
        std::ostringstream nowhere;
        const console::ConsoleSession aside(none, nowhere);
        std::vector<int> items = data.items;
        Knapsack_Stack(static_cast<int>(items.size()), items.data(), data.volume, counter);
    }
    s.clear();
    for (const int v : kept) s.push(v);
    cnt = found;
    return counter.tried;
}

}  // namespace

teaching::Exercise knapsackExercise(teaching::Random& random, int level, int /*run*/) {
    // The items a search tries vary with the data: so that every student
    // is asked about as much, a fixed number of them, spread over the run,
    // of data that try at least as many.
    teaching::Exercise exercise;
    exercise.asked = level == 1 ? 12 : level == 2 ? 16 : 20;
    std::shared_ptr<KnapsackData> data;
    long long tried = 0;
    do {
        data = std::make_shared<KnapsackData>(knapsackData(random, level));
        tried = triedItems(*data);
    } while (tried < exercise.asked);
    exercise.lines = {""};
    exercise.candidates = {tried};
    exercise.use = [data](bool on) { useKnapsackData(on ? data.get() : nullptr); };
    return exercise;
}
