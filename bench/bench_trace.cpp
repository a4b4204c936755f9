// The trace's cost per event: a push of a stack of 20 numbers with its line,
// shown by the text trace (into an output that discards its bytes), kept as
// JSON by an event sink that discards it, both, or neither (the trace off,
// the dialogue passing no observer: what every search costs without the
// options). The whole program's JSON of Hanoi 20 is timed by
// bench/run_sessions.sh.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "stack/sqstack.h"
#include "teaching/event_stream.h"
#include "teaching/text_view.h"
#include "teaching/trace.h"

namespace {

// A sink that only counts what it is given.
class Discard : public console::Sink {
   public:
    void write(const char*, std::size_t n) override { bytes += n; }
    std::size_t bytes = 0;
};

class DiscardEvents : public teaching::EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override {
        bytes += head.size() + rest.size() + 1;
        return true;
    }
    std::size_t bytes = 0;
};

class NoInput : public console::LineSource {
   public:
    bool readLine(std::string&) override { return false; }
};

enum Views { kNone = 0, kText = 1, kJson = 2 };

void BM_TraceEvent(benchmark::State& state) {
    const int views = static_cast<int>(state.range(0));
    console::ConsoleSession session(std::make_unique<NoInput>(), std::make_unique<Discard>(),
                                    console::OutputOptions{}, console::InputOptions{});
    DiscardEvents events;
    std::vector<std::unique_ptr<teaching::View>> installed;
    if ((views & kJson) != 0) installed.push_back(std::make_unique<teaching::EventStream>(events));
    if ((views & kText) != 0) installed.push_back(std::make_unique<teaching::TextView>(400));
    teaching::installViews(std::move(installed));
    SqStack<int> stack(20);
    for (int v = 1; v <= 20; ++v) stack.push(v);
    long long made = 0;
    for (auto _ : state) {
        // One visit, one run of 400 steps: the text trace shows them all.
        teaching::Visit trace(3);
        if (!trace.on()) {
            benchmark::DoNotOptimize(stack.size());
            made += 400;
            continue;
        }
        teaching::Run run(trace, "bench", {teaching::numbers("s", stack)});
        for (int i = 0; i < 400; ++i) {
            run.step("push", [&](teaching::Event& e) {
                e.stack("s").field("value", i);
                e.line("push " + std::to_string(i), teaching::numbers("s", stack));
            });
        }
        run.done();
        made += 400;
        session.output().flush();
    }
    teaching::installViews({});
    state.SetItemsProcessed(made);
}
BENCHMARK(BM_TraceEvent)->Arg(kNone)->Arg(kText)->Arg(kJson)->Arg(kText | kJson);

}  // namespace
