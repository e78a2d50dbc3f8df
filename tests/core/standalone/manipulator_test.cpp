// The stand-alone runner: it plays a mini-game placed in its scene through its phases without the
// orchestrator, and ends it once after the finish delay.
#include "core/standalone/manipulator.h"

#include <gtest/gtest.h>

#include "core/render/light_and_shadow_settings.h"
#include "core/standalone/standalone_types.h"
#include "engine/render/render_settings.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

class ManipulatorTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterStandaloneTypes();
        RegisterFakeFlowTypes();
        engine::AssetCatalog::SetContentRoot(FlowContent());
        engine::RenderSettings::Current().fogStartDistance = 1;
        game = LoadTemplate("Mini/Fake")->Instantiate<FakeMiniGame>();
        runnerObject = engine::GameObject::Create("Runner", nullptr, false);
        runner = runnerObject->AddComponent<Manipulator>();
        runner->_manager = game;
        runner->_miniGameLevelIndex = 3;
    }

    FakeMiniGame* game = nullptr;
    engine::GameObject* runnerObject = nullptr;
    Manipulator* runner = nullptr;
};

TEST_F(ManipulatorTest, ActivatesTheMiniGameWithItsLevelIndexAndItsLighting) {
    runnerObject->SetActive(true);
    EXPECT_EQ(game->activatedLevelIndex, 3);
    EXPECT_EQ(Trace::Get().lines, (std::vector<std::string>{"mini:before", "mini:after"}));
    EXPECT_TRUE(game->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 3);
    EXPECT_FLOAT_EQ(RenderSettingsOverride::Defaults().FogStart, 1);  // the scene's, captured first
}

TEST_F(ManipulatorTest, TheFinishDeactivatesAndDestroysTheMiniGameOnce) {
    runnerObject->SetActive(true);
    engine::Ref<FakeMiniGame> held(game);
    game->FinishMiniGame(false, 0);
    Tick(3);
    EXPECT_FALSE(held);
    EXPECT_EQ(Trace::Count("mini:afterDeactivate"), 1u);
    EXPECT_EQ(Trace::Count("mini:before"), 1u);  // nothing further loads or starts
}

}  // namespace
}  // namespace game::testing
