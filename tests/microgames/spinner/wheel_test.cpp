// One wheel on its own: where a spin stops for given draws, which slice it selects and pays, and that a
// spin asked for while one runs is ignored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/gameobject.h"
#include "microgames/spinner/wheel_of_fortune.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Exposes the spin by given draws.
class DrawnWheel : public SoftWheel {
  public:
    using Wheel::Spin;
};

class WheelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterSpinnerTypes();
        auto* root = engine::GameObject::Create("Wheel");
        wheel = root->AddComponent<DrawnWheel>();
        auto* disc = engine::GameObject::Create("Disc", root->transform());
        wheel->WheelObject = disc;
        for (int i = 0; i < 6; ++i) {
            auto* slice = engine::GameObject::Create("Slice" + std::to_string(i), disc->transform())
                              ->AddComponent<Slice>();
            slice->_money = 100 * (i + 1);
            slice->SliceGot.Subscribe([this](int prize) { paid.push_back(prize); });
            wheel->Slices.emplace_back(slice);
        }
        wheel->OnTurnComplete.Subscribe([this](bool rewarded) { completed.push_back(rewarded); });
    }
    float DiscAngle() const { return wheel->WheelObject->transform()->localEulerAngles().z; }

    DrawnWheel* wheel = nullptr;
    std::vector<int> paid;
    std::vector<bool> completed;
};

TEST_F(WheelTest, TheDrawsDecideTheStopAngleAndTheSlice) {
    struct Case {
        int r, k;
        float j;
        int slice;
    };
    for (const Case& c : {Case{2, 3, 5.0f, 4}, Case{0, 2, -22.5f, 0}, Case{5, 4, 22.5f, 1}}) {
        SCOPED_TRACE(c.r);
        paid.clear();
        completed.clear();
        wheel->Spin(c.r, c.k, c.j);
        Tick(3 * 60 + 5);
        const float expected = -30 - (c.j + 360.0f * c.k + 60.0f * c.r);
        // The same angle, however the transform keeps it.
        EXPECT_NEAR(std::remainder(DiscAngle() - expected, 360.0f), 0, 0.01);
        EXPECT_EQ(wheel->SelectedSlice(), wheel->Slices[static_cast<std::size_t>(c.slice)].get());
        // The slice grows, pays, goes back and the turn completes.
        Tick(2 * 60);
        EXPECT_EQ(paid, std::vector<int>{100 * (c.slice + 1)});
        EXPECT_EQ(completed, std::vector<bool>{false});
        EXPECT_FALSE(wheel->rotateStarted);
    }
}

TEST_F(WheelTest, ASpinAskedForWhileOneRunsIsIgnored) {
    wheel->Spin(1, 2, 0);
    Tick(30);
    wheel->RotateWheel();
    Tick(6 * 60);
    EXPECT_EQ(wheel->SelectedSlice(), wheel->Slices[5].get());
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(completed.size(), 1u);
}

}  // namespace
}  // namespace game
