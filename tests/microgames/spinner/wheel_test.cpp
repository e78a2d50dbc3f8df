// One wheel on its own: where a spin stops for given draws, which slice it selects and pays, that a
// spin asked for while one runs is ignored, and that the mega wheel carrying a rewarded object lands on
// it whatever the draw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/random.h"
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

// The mega wheel with its main slice at index 0, as the spinner's template authors it.
class MegaWheelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override { RegisterSpinnerTypes(); }
    // A fresh wheel, each slice paying its own prize.
    void MakeWheel() {
        paid.clear();
        auto* root = engine::GameObject::Create("MegaWheel");
        wheel = root->AddComponent<RewardedWheel>();
        auto* disc = engine::GameObject::Create("Disc", root->transform());
        wheel->WheelObject = disc;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* object =
                engine::GameObject::Create("Slice" + std::to_string(i), disc->transform());
            Slice* slice = i == 0 ? object->AddComponent<MainSlice>() : object->AddComponent<Slice>();
            slice->_money = 1000 * (i + 1);
            slice->SliceGot.Subscribe([this](int prize) { paid.push_back(prize); });
            wheel->Slices.emplace_back(slice);
        }
        wheel->_mainSlice = dynamic_cast<MainSlice*>(wheel->Slices[0].get());
    }

    RewardedWheel* wheel = nullptr;
    std::vector<int> paid;
};

// Seeds whose first slice draw is not 0: a wheel that took the draw as it came would stop elsewhere.
TEST_F(MegaWheelTest, WithAnObjectOnItsMainSliceItLandsThereWhateverTheDraw) {
    int seedsTried = 0;
    for (const std::uint64_t seed : {1, 2, 3, 5, 8, 13}) {
        engine::Random probe(seed);
        const int firstDraw = probe.RangeInt(0, 6);
        if (firstDraw == 0) continue;
        ++seedsTried;
        for (const bool objectPlaced : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         (objectPlaced ? " with the object" : " without it"));
            MakeWheel();
            if (objectPlaced) wheel->SetRewObject(std::string("Hat"));
            engine::Random::InitState(seed);
            wheel->RotateWheel();
            Tick(6 * 60);
            const int landed = objectPlaced ? 0 : (6 - firstDraw) % 6;
            EXPECT_EQ(wheel->SelectedSlice(), wheel->Slices[static_cast<std::size_t>(landed)].get());
            EXPECT_EQ(paid,
                      std::vector<int>{objectPlaced ? Slice::kRewardedObjectPrize : 1000 * (landed + 1)});
        }
    }
    EXPECT_GE(seedsTried, 3);
}

}  // namespace
}  // namespace game
