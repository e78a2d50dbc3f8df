// The game's program. Until a window front end exists it runs headless: it boots the main scene of
// the content on the remote-configuration answer, lets a scripted player play a number of levels,
// prints one line per level and writes what the game sent to the outside SDKs as JSON lines.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "app/player/strategy.h"
#include "core/boot/main_scene_types.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/data_dir.h"
#include "engine/core/log.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/type_registry.h"
#include "microgames/test/test_micro_game.h"
#include "minigames/test/test_mini_game_manager.h"
#include "sdk/ad_mediation.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "services/facade/layer_managers.h"
#include "services/remoteconfig/rc_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
// A level of the test game takes a few seconds; ten minutes of game time means something is stuck.
constexpr int kFramesPerLevelLimit = 60 * 60 * 10;

struct Options {
    int levels = 3;
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string events;
    std::string content;
    std::string remoteConfig;
    std::string sdk;
};

fs::path ChooseContent(const Options& options) {
    if (!options.content.empty()) return options.content;
    if (fs::is_directory("content")) return "content";
    return THERAPIST_SOURCE_CONTENT;
}

std::optional<nlohmann::json> ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "therapist: cannot open %s\n", file.string().c_str());
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        std::fprintf(stderr, "therapist: %s is not valid JSON\n", file.string().c_str());
        return std::nullopt;
    }
    return json;
}

// The server values of remote configuration: the given file, else the content's default script.
bool ScriptRemoteConfig(const Options& options, const fs::path& content) {
    const fs::path file = options.remoteConfig.empty() ? content / "data/levels_remote_config.json"
                                                       : fs::path(options.remoteConfig);
    std::string error;
    auto script = sdk::RemoteConfigScript::FromFile(file, error);
    if (!script) {
        std::fprintf(stderr, "therapist: remote configuration %s: %s\n", file.string().c_str(),
                     error.c_str());
        return false;
    }
    sdk::RemoteConfig::Current().SetScript(std::move(*script));
    return true;
}

// The SDK simulation: {"ads": <ad script>}; without a file every ad request fills.
bool ScriptSdks(const Options& options) {
    if (options.sdk.empty()) return true;
    auto json = ReadJson(options.sdk);
    if (!json) return false;
    if (json->contains("ads")) {
        std::string error;
        auto ads = sdk::AdScript::FromJson((*json)["ads"], error);
        if (!ads) {
            std::fprintf(stderr, "therapist: %s: ads: %s\n", options.sdk.c_str(), error.c_str());
            return false;
        }
        sdk::AdMediation::Current().SetScript(std::move(*ads));
    }
    return true;
}

// The scripted player: each frame, the strategy of the running mini-game (made anew whenever another
// game starts) gets its turn to look at the screen and act through the input queue.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(std::uint64_t seed) : _random(seed) {}

    void PlayFrame() {
        auto* manager = game::MiniGameSystemManager::CurrentMiniGameManager();
        if (manager != _game) {
            _game = manager;
            _strategy.reset();
            if (manager) {
                const auto* type = engine::TypeRegistry::Find(typeid(*manager));
                if (type) _strategy = therapist::MakeStrategy(type->name);
            }
        }
        therapist::PlayerContext context{_random, _transcript};
        if (_strategy) _strategy->Play(context);
    }

  private:
    std::mt19937_64 _random;
    therapist::Transcript _transcript;
    game::MiniGameManager* _game = nullptr;
    std::unique_ptr<therapist::GameStrategy> _strategy;
};

// One line per completed level, once the player data has committed it.
void FollowLevels(int& completed) {
    auto report = [&completed](const game::LevelResult& result) {
        // An inner game handing back to the dialogue completes its session, not the level.
        if (!result.MiniGame) return;
        ++completed;
        const auto& session = game::LevelManager::Session();
        std::printf("level %d  %s  %s  money %d\n", session.CurrentLevelIndex() + 1,
                    game::LevelIDName(session.CurrentLevelID()).c_str(),
                    result.IsSuccessful ? "success" : "failure", game::GameDataManager::Score());
    };
    // Subscribed at the first level's start, after every subscriber of the game itself.
    game::LevelManager::LevelDataLoaded().SubscribeOnce(
        [report](bool) { game::LevelManager::LevelSessionCompleted().Subscribe(report); });
}

int Run(const Options& options) {
    const auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return 1;
    const fs::path content = ChooseContent(options);
    engine::ContentRoot::SetProgramDefault(content);

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    engine::Runtime runtime(runtimeOptions);
    if (!engine::PlayerPrefs::UseFile(*dataDir / engine::kPrefsFileName)) return 1;
    if (!ScriptRemoteConfig(options, content) || !ScriptSdks(options)) return 1;

    game::RegisterMainSceneTypes();
    engine::InstallModules();
    game::RegisterTestMiniGameTypes();
    game::RegisterTestMicroGameTypes();
    engine::AssetCatalog::RegisterScenes();
    if (!runtime.scenes().LoadScene("Main")) return 1;
    int completed = 0;
    FollowLevels(completed);
    ScriptedPlayer player(options.seed);
    game::LayerManagers::InitializeAds();
    runtime.Tick(kFrame);  // the main scene is built: its boot object waits for the answer
    game::RCManager::Initialize();

    const std::int64_t limit = static_cast<std::int64_t>(options.levels) * kFramesPerLevelLimit;
    for (std::int64_t frame = 0; completed < options.levels && frame < limit; ++frame) {
        runtime.Tick(kFrame);
        player.PlayFrame();
    }

    const fs::path events = options.events.empty() ? *dataDir / "events.jsonl" : fs::path(options.events);
    const bool written = sdk::Recorder::Current().WriteJsonLines(events);
    if (written) std::printf("events: %s\n", events.string().c_str());
    if (completed < options.levels) {
        std::fprintf(stderr, "therapist: only %d of %d levels completed\n", completed, options.levels);
        return 1;
    }
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"therapist: the therapist game, headless with a scripted player"};
    Options options;
    app.add_option("--levels", options.levels, "Levels to play")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--data-dir", options.dataDir,
                   "Directory of the player's data (prefs.db) and of the outputs");
    app.add_option("--events", options.events,
                   "File for the recorded SDK calls, as JSON lines (default: <data-dir>/events.jsonl)");
    app.add_option("--content", options.content, "Content directory (default: ./content)");
    app.add_option("--remote-config", options.remoteConfig, "Server values of remote configuration (JSON)");
    app.add_option("--sdk", options.sdk, "SDK simulation script (JSON: {\"ads\": ...})");
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
