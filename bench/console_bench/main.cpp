// The developer console's log capture.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
