/*
 * Holds the two strategy registries and the transcript's waiting lines, each in a function-local
 * static. Registrars fill the maps by name, and the Make functions look a name up and call its
 * factory for a new object. Transcript lines are formatted at once but stay in memory until
 * PrintPending writes them.
 */
#include "app/player/strategy.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/ui/test_input.h"

namespace therapist {
namespace {

// Built on first call, so a registrar in another file can use it during static initialization,
// whose order between files is not fixed. std::less<> lets find take a string_view without making
// a string.
std::map<std::string, StrategyFactory, std::less<>>& Factories() {
    static std::map<std::string, StrategyFactory, std::less<>> factories;
    return factories;
}

std::map<std::string, MicroGameStrategyFactory, std::less<>>& MicroGameFactories() {
    static std::map<std::string, MicroGameStrategyFactory, std::less<>> factories;
    return factories;
}

std::vector<std::string>& Pending() {
    static std::vector<std::string> pending;
    return pending;
}

}  // namespace

std::string PathOf(const engine::GameObject* object) {
    return engine::TestInput::PathOf(object);
}

namespace {

// Formats twice, first to measure and then to write. The first pass uses up args, so the second
// needs the copy. For "%d" with 42 the length is 2 and the second call may write 3 characters, the
// last being the terminator. A formatting error gives an empty string.
std::string Format(const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

int FramesBeforeTap(std::mt19937_64& random) {
    constexpr double kTapChance = 0.5;
    constexpr int kFewestLookingFrames = 15;
    constexpr int kMostLookingFrames = 120;
    if (!std::bernoulli_distribution(kTapChance)(random)) return -1;
    return std::uniform_int_distribution<int>(kFewestLookingFrames, kMostLookingFrames)(random);
}

void Transcript::Line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Pending().push_back(Format(format, args));
    va_end(args);
}

// Bypasses the waiting lines, so this text can appear ahead of lines queued before it.
void Transcript::Now(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = Format(format, args);
    va_end(args);
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

bool Transcript::PrintPending() {
    auto& pending = Pending();
    // The stream's error flag stays set, so an earlier failed write is reported even when nothing
    // is waiting.
    if (pending.empty()) return !std::ferror(stdout);
    for (const std::string& line : pending) std::printf("%s\n", line.c_str());
    pending.clear();
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

StrategyRegistrar::StrategyRegistrar(std::string_view game, StrategyFactory factory) {
    // emplace keeps the existing entry, so the first factory registered under a name stays.
    Factories().emplace(std::string(game), factory);
}

std::unique_ptr<GameStrategy> MakeStrategy(std::string_view game) {
    auto& factories = Factories();
    const auto found = factories.find(game);
    return found == factories.end() ? nullptr : found->second();
}

MicroGameStrategyRegistrar::MicroGameStrategyRegistrar(std::string_view microGame,
                                                       MicroGameStrategyFactory factory) {
    MicroGameFactories().emplace(std::string(microGame), factory);
}

std::unique_ptr<MicroGameStrategyBase> MakeMicroGameStrategy(std::string_view microGame) {
    auto& factories = MicroGameFactories();
    const auto found = factories.find(microGame);
    return found == factories.end() ? nullptr : found->second();
}

}  // namespace therapist
