// The critically damped steps: a value eases in on its target without passing it, and an angle takes
// the short way round, across 0/360.
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SmoothDampTest, AValueArrivesWithoutOvershootAndAnAngleTurnsTheShortWay) {
    struct Case {
        const char* name;
        float from, to;
        bool angle;
        float arrives;  // where it settles
    };
    const Case cases[] = {
        {"up", 0, 10, false, 10},
        {"down", 10, -5, false, -5},
        {"350 to 10 goes through 360", 350, 10, true, 370},
        {"10 to 350 goes through 0", 10, 350, true, -10},
    };
    for (const Case& c : cases) {
        float value = c.from, velocity = 0;
        for (int i = 0; i < 300; ++i) {
            const float next = c.angle ? SmoothDampAngle(value, c.to, velocity, 0.1f, 1.0f / 60)
                                       : SmoothDamp(value, c.to, velocity, 0.1f, 1.0f / 60);
            EXPECT_LE(std::abs(next - c.arrives), std::abs(value - c.arrives) + 1e-4f)
                << c.name << " step " << i;
            value = next;
        }
        EXPECT_NEAR(value, c.arrives, 1e-3) << c.name;
    }
}

}  // namespace
}  // namespace engine
