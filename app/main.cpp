// The game's program. For now it boots an empty runtime, ticks it and reports.
#include <cstdio>

#include "engine/core/runtime.h"

int main() {
    engine::Runtime runtime;
    runtime.Tick(60, 1.0 / 60.0);
    std::printf("therapist: booted, ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(runtime.time().frameCount), runtime.time().time);
    return 0;
}
