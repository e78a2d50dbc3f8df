// The 2D and 3D test micro-games of the content folder, opened by the micro-game orchestrator: each
// closes by itself on unscaled time, the 2D one in the UI layer, the 3D one in its own lighting.
#include "microgames/test/test_micro_game.h"

#include <gtest/gtest.h>

#include "engine/assets/content_root.h"
#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

struct VariantCase {
    const char* name;
    MicroGameTypes type;  // where the content's list puts the variant
    bool is2D;
};

class TestMicroGameTest : public OrchestrationTest, public ::testing::WithParamInterface<VariantCase> {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        RegisterTestMicroGameTypes();
        const auto content = engine::ContentRoot::Resolve();
        engine::AssetCatalog::SetContentRoot(content);
        auto list = MicroGamesPrefabList::Load(content / "lists/TestMicroGamesPrefabList.json");
        ASSERT_TRUE(list.has_value());
        micro->Initialize(*list);
        game = engine::GameObject::Create("Game")->AddComponent<FakeMiniGame>();
        MicroGameSystemManager::MicroGameFinished().Subscribe([this](bool) { ++finished; });
    }
    FakeMiniGame* game = nullptr;
    int finished = 0;
};

TEST_P(TestMicroGameTest, OpensAndClosesByItselfOnUnscaledTime) {
    const VariantCase& c = GetParam();
    engine::RenderSettings::Current().fog = false;
    engine::Time::SetTimeScale(0);
    micro->OpenMicroGame(game, c.type);
    Tick();
    auto open = micro->OpenMicroGames();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(dynamic_cast<TestMicroGame*>(open[0]), nullptr);
    EXPECT_EQ(open[0]->Is2DGame, c.is2D);
    EXPECT_EQ(open[0]->transform()->parent()->gameObject()->name() == "Overlays", c.is2D);
    EXPECT_EQ(engine::RenderSettings::Current().fog, !c.is2D);
    Tick(70);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(micro->OpenMicroGames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, TestMicroGameTest,
    ::testing::Values(VariantCase{"TwoD", MicroGameTypes::RewardedObjectPopupCharacterRW, true},
                      VariantCase{"ThreeD", MicroGameTypes::Spinner, false}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
