// Physics hot paths: queries against many colliders and the fixed step with many bodies.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
