// Pushing onto a fresh stack of capacity 10, which grows by 10 slots a time.
#include <benchmark/benchmark.h>

#include "stack/sqstack.h"

namespace {

template <typename T>
void BM_Push(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SqStack<T> stack(10);
        for (int i = 0; i < n; ++i) stack.push(T{});
        benchmark::DoNotOptimize(stack.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_Push, int)->Arg(10000)->Arg(100000);
BENCHMARK_TEMPLATE(BM_Push, double)->Arg(10000)->Arg(100000);

}  // namespace
