// The game's program. For now it boots an empty runtime, ticks it and reports.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/core/runtime.h"

int main(int argc, char** argv) {
    CLI::App app{"therapist: the therapist game, headless"};
    int frames = 60;
    std::uint64_t seed = 1;
    app.add_option("--frames", frames, "Frames to run at 60 per second")->check(CLI::Range(1, 1000000));
    app.add_option("--seed", seed, "Seed of the random numbers");
    CLI11_PARSE(app, argc, argv);

    engine::RuntimeOptions options;
    options.seed = seed;
    options.echoLogToStderr = true;
    engine::Runtime runtime(options);
    runtime.Tick(frames, 1.0 / 60.0);
    std::printf("therapist: booted, ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(runtime.time().frameCount), runtime.time().time);
    return 0;
}
