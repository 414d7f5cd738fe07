#include "bench/AllocationCounter.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <memory>

namespace
{

using game::ActionTask;
using game::Task;
using game::Timeline;

// Reports the heap allocations made per processed item during the timed loop.
class AllocationsPerItem
{
public:
    explicit AllocationsPerItem(benchmark::State& state)
        : _state(state), _start(bench::AllocationCount())
    {
    }
    ~AllocationsPerItem()
    {
        const auto items = static_cast<double>(_state.items_processed());
        _state.counters["allocs_per_task"] =
            items > 0 ? static_cast<double>(bench::AllocationCount() - _start) / items : 0.0;
    }

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

// The commonest case: a rule queues an action task on an idle channel, which runs and
// completes inside the call.
void BM_QueueActionTaskOnIdleChannel(benchmark::State& state)
{
    Timeline timeline;
    std::int64_t counter = 0;
    {
        AllocationsPerItem allocations(state);
        for (auto _ : state)
        {
            timeline.QueueAction(std::make_shared<ActionTask>([&counter] { ++counter; }));
        }
        state.SetItemsProcessed(state.iterations());
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_QueueActionTaskOnIdleChannel);

// The same through the callback form, which wraps the action itself.
void BM_QueueCallbackOnIdleChannel(benchmark::State& state)
{
    Timeline timeline;
    std::int64_t counter = 0;
    {
        AllocationsPerItem allocations(state);
        for (auto _ : state)
        {
            timeline.QueueAction([&counter] { ++counter; });
        }
        state.SetItemsProcessed(state.iterations());
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_QueueCallbackOnIdleChannel);

constexpr int CHAIN = 1000;

// A chain of synchronous tasks queued behind a running task, released by its completion.
void BM_ChainBehindARunningTask(benchmark::State& state)
{
    Timeline timeline;
    std::int64_t counter = 0;
    {
        AllocationsPerItem allocations(state);
        for (auto _ : state)
        {
            auto head = std::make_shared<Task>();
            head->SetAction([](Task&) {});
            timeline.QueueAction(head);
            for (int i = 0; i < CHAIN; ++i)
            {
                timeline.QueueAction(std::make_shared<ActionTask>([&counter] { ++counter; }));
            }
            head->NotifyCompletion();
        }
        state.SetItemsProcessed(state.iterations() * (CHAIN + 1));
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_ChainBehindARunningTask);

// A chain in which every task queues the next and then completes: the deepest nesting the
// timeline sees, bounded by handing starts to the outermost call.
void BM_SelfExtendingChain(benchmark::State& state)
{
    Timeline timeline;
    int remaining = 0;
    std::function<void()> step;
    step = [&]
    {
        if (--remaining > 0)
        {
            timeline.QueueAction(std::make_shared<ActionTask>(std::cref(step)));
        }
    };
    {
        AllocationsPerItem allocations(state);
        for (auto _ : state)
        {
            remaining = CHAIN;
            timeline.QueueAction(std::make_shared<ActionTask>(std::cref(step)));
        }
        state.SetItemsProcessed(state.iterations() * CHAIN);
    }
}
BENCHMARK(BM_SelfExtendingChain);

} // namespace
