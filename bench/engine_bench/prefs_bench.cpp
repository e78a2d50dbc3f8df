/*
 * Measures the time and heap allocations of integer writes to a preferences file in a new
 * temporary directory, which is deleted again at the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/alloc_counter.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"

namespace {

namespace fs = std::filesystem;

// One SetInt on the file store is one committed write that survives the process being killed.
void BM_PrefsSetInt(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the path may be read from it only
    // after this call.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    const fs::path dir = pattern;
    {
        // The inner scope ends the runtime before the directory under its prefs file is removed.
        engine::Runtime runtime;
        if (!engine::PlayerPrefs::UseFile(dir / engine::kPrefsFileName)) {
            state.SkipWithError("cannot open the prefs file");
        } else {
            const std::string keys[] = {"__SCORESAVEKEY__", "__FISHLEVELSAVEKEY__", "__SECONDARYSCOREKEY__",
                                        "__REWARDEDKEYKEY__"};
            int value = 0;
            const auto before = bench::AllocationCount();
            for (auto _ : state) {
                // The low two bits pick the key, so value 5 goes to keys[1]. A key gets a new
                // number at each turn (1, 5, 9), never the one it already holds.
                engine::PlayerPrefs::SetInt(keys[value & 3], value);
                ++value;
            }
            state.counters["allocs"] = benchmark::Counter(
                static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
            state.counters["writes_per_s"] =
                benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        }
    }
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, so leftovers do not
    // spoil a finished measurement.
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_PrefsSetInt);

}  // namespace
