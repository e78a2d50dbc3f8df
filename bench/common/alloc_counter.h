#pragma once
// Counts heap allocations of the whole benchmark program, so a benchmark can report allocations per
// iteration as the counter "allocs".
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
