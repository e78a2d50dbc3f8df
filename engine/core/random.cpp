/*
 * Generates repeatable random numbers: Seed fills the state, Next advances it, and the other
 * methods scale its output, the static ones using the current runtime's generator.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    // k must lie in 1 to 63; a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Each call advances seed, so the four state words differ and can't all be zero, a state Next
    // could never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Keeps the high half of the product: span 6 with Next() at 2^63 picks 3.
    const auto pick = static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::Value() {
    // 24 bits divided by their largest value, so exactly 1 can occur.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}
double Random::Unit() {
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

float Random::RangeFloat(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    return Runtime::Current().random().RangeInt(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return Runtime::Current().random().RangeFloat(min, max);
}
float Random::value() {
    return Runtime::Current().random().Value();
}
void Random::InitState(std::uint64_t seed) {
    Runtime::Current().random().Seed(seed);
}

}  // namespace engine
