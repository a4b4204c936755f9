#include "puzzles/knapsack/generator.h"

#include <memory>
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

teaching::Exercise knapsackExercise(teaching::Random& random, int level, int /*run*/) {
    const auto data = std::make_shared<KnapsackData>(knapsackData(random, level));
    teaching::Exercise exercise;
    exercise.lines = {""};
    exercise.use = [data](bool on) { useKnapsackData(on ? data.get() : nullptr); };
    return exercise;
}
