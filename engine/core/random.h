#pragma once
// Seeded random numbers with results that do not depend on the standard library's distributions.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();                     // xoshiro256**
    int RangeInt(int min, int maxExclusive);  // min when the range is empty
    float RangeFloat(float min, float max);   // inclusive of both ends
    float Value();                            // 0..1 inclusive
    double Unit();                            // [0, 1)

    // Game-facing front over the current runtime's generator.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static void InitState(std::uint64_t seed);

  private:
    std::uint64_t s_[4]{};
};

}  // namespace engine
