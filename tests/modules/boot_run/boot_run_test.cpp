// The program's start on the default content: the boot scene brings the telemetry layer up and
// holds the main scene behind the loading screen until remote configuration answers or its wait
// runs out, and the first level then starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/boot/main_scene_types.h"
#include "core/data/game_config.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "microgames/test/test_micro_game.h"
#include "minigames/test/test_mini_game_manager.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "sdk/remote_config.h"
#include "services/boot/transport_layer_initializer.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/transport_layer.h"

namespace game {
namespace {

// One start of the program: how three services are scripted to answer, and whether the fetched
// values must be in force once the first level runs.
struct BootCase {
    const char* name;
    sdk::RemoteConfigScript remote;
    sdk::AdvertisingIdScript advertisingId;
    sdk::AppBackendScript appBackend;
    // False does not mean that the fetch fails: a server that succeeds but answers too late, or
    // one behind a missing identifier or backend, must leave the defaults too.
    bool fetchedValuesApplied;
};

// The server would turn the fail screen off; the game must start with it on unless the values came.
sdk::RemoteConfigScript Server(bool succeeds, sdk::Latency latency) {
    sdk::RemoteConfigScript script;
    script.fetchSucceeds = succeeds;
    script.latency = latency;
    script.serverValues = {{"ConfigID", "server"}, {"ShowFailScreen", "false"}};
    return script;
}

TEST(BootRunTest, TheGameStartsWithinTheLoadingScreensWaitWhateverRemoteConfigurationDoes) {
    const std::vector<BootCase> cases{
        {"answers at once", Server(true, {3, 0}), {}, {}, true},
        {"fails every time", Server(false, {3, 0}), {}, {}, false},
        {"answers after 20 s", Server(true, {1, 20}), {}, {}, false},
        {"no advertising identifier", Server(true, {3, 0}), {.answers = false}, {}, false},
        {"app backend unavailable",
         Server(true, {3, 0}),
         {},
         {.dependencies = sdk::DependencyStatus::UnavailableOther},
         false},
    };
    for (const auto& c : cases) {
        // Each case gets a runtime of its own, with the types, scenes and scripts all set up
        // before the boot scene loads.
        engine::Runtime runtime;
        RegisterMainSceneTypes();
        engine::InstallModules();
        RegisterTestMiniGameTypes();
        RegisterTestMicroGameTypes();
        engine::AssetCatalog::RegisterScenes();
        sdk::RemoteConfig::Current().SetScript(c.remote);
        sdk::AdvertisingId::Current().SetScript(c.advertisingId);
        sdk::AppBackend::Current().SetScript(c.appBackend);
        // Read before the boot scene runs, so it is the value that cases without fetched values
        // must still show.
        const bool defaultFailScreen = GameConfig::UseSkipFailScreen();
        std::optional<double> firstGameAt;
        MiniGameSystemManager::MiniGameStarted().Subscribe([&](MiniGameTypes) {
            // Later levels raise the event too; only the first start is kept, in unscaled time.
            if (!firstGameAt) firstGameAt = runtime.time().unscaledTime;
        });
        ASSERT_TRUE(runtime.scenes().LoadScene("Boot")) << c.name;
        // At most 1200 frames, 20 simulated seconds. That is longer than the 12.5 allowed below,
        // so a start at 15 s is reported as late and not as missing.
        for (int frame = 0; frame < 60 * 20 && !firstGameAt; ++frame) runtime.Tick(1.0 / 60.0);

        // A failed ASSERT leaves the test body, so the remaining cases do not run.
        ASSERT_TRUE(firstGameAt.has_value()) << c.name << ": the first level never started";
        // The bound lies well under the 20 s answer, so that case passes only if the boot stops
        // waiting for it.
        EXPECT_LE(*firstGameAt, 12.5) << c.name;
        EXPECT_TRUE(TransportLayer::Initialized()) << c.name;
        EXPECT_TRUE(TransportLayerInitializer::IsMainSceneLoaded()) << c.name;
        EXPECT_EQ(runtime.scenes().activeScene().name(), "Main") << c.name;
        EXPECT_EQ(RCManager::UsingConfigId(), c.fetchedValuesApplied ? "server" : "FirstTime") << c.name;
        // The scripted server sends false, so fetched values show up here as a change from a
        // default of true.
        EXPECT_EQ(GameConfig::UseSkipFailScreen(), c.fetchedValuesApplied ? false : defaultFailScreen)
            << c.name;
        if (!c.fetchedValuesApplied) {
            // A late answer changes nothing.
            for (int frame = 0; frame < 60 * 10; ++frame) runtime.Tick(1.0 / 60.0);
            // Read again after 600 more frames, ten simulated seconds into play.
            EXPECT_EQ(GameConfig::UseSkipFailScreen(), defaultFailScreen) << c.name;
        }
    }
}

}  // namespace
}  // namespace game
