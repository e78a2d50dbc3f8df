#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "console/in_game_console.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

// Entries logged from several threads at once through the engine's log, until the appender has put
// every entry in the buffer. Goal: at least 1,000,000 entries a second from 8 threads, the buffer
// never above its capacity (the benchmark fails when it is).
void BM_CaptureFromThreads(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const int capacity = static_cast<int>(state.range(1));
    constexpr int kPerThread = 25000;
    engine::Runtime runtime;
    game::InGameConsole::InGameConsoleInit();
    game::InGameConsole* console = game::InGameConsole::Instance();
    game::InGameConsoleConfig::SetMaxTrackedLogCount(capacity);
    int largest = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            while (!done.load()) largest = std::max(largest, console->LogCount());
        });
        std::vector<std::thread> loggers;
        for (int t = 0; t < threads; ++t)
            loggers.emplace_back([] {
                for (int i = 0; i < kPerThread; ++i)
                    engine::Debug::Write(engine::LogType::Log, "entry", "at bench");
            });
        for (auto& logger : loggers) logger.join();
        console->Flush();
        done = true;
        watcher.join();
    }
    largest = std::max(largest, console->LogCount());
    if (largest > capacity) state.SkipWithError("the buffer grew past its capacity");
    state.SetItemsProcessed(state.iterations() * threads * kPerThread);
    state.counters["largest"] = largest;
}
BENCHMARK(BM_CaptureFromThreads)
    ->Args({8, 200})
    ->Args({8, 100000})
    ->Args({1, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
