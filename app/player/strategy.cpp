#include "app/player/strategy.h"

#include <cstdio>
#include <map>

namespace therapist {
namespace {

std::map<std::string, StrategyFactory, std::less<>>& Factories() {
    static std::map<std::string, StrategyFactory, std::less<>> factories;
    return factories;
}

}  // namespace

void Transcript::Line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

StrategyRegistrar::StrategyRegistrar(std::string_view game, StrategyFactory factory) {
    Factories().emplace(std::string(game), factory);
}

std::unique_ptr<GameStrategy> MakeStrategy(std::string_view game) {
    auto& factories = Factories();
    const auto found = factories.find(game);
    return found == factories.end() ? nullptr : found->second();
}

}  // namespace therapist
