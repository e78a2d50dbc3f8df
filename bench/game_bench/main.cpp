// Frames of the game itself on its main scene. Each file of this folder adds its own benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
