#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The default number text reads back as the same double and switches to an exponent where the
// invariant culture does (below 1E-04, from 1E+15).
TEST(InvariantTextTest, TheDefaultNumberTextIsTheShortestRoundTripInTheCulturesNotation) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-1, "-1"},
        {0.0005, "0.0005"},
        {0.0001, "0.0001"},
        {1.49e-05, "1.49E-05"},
        {3e-07, "3E-07"},
        {0.123456789, "0.123456789"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1e-100, "1E-100"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(invariant::DefaultText(value), text) << text;
        if (std::isfinite(value)) {
            EXPECT_EQ(invariant::ParseDouble(text), value) << text;
        }
    }
}

}  // namespace
}  // namespace engine
