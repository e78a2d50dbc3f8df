#include "app/run.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ad_report.h"
#include "app/console_script.h"
#include "app/data_lock.h"
#include "app/events_file.h"
#include "app/player/strategy.h"
#include "app/program_log.h"
#include "app/scripted_player.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/data_dir.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/ad_mediation.h"
#include "sdk/analytics_backends.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "sdk/social_platform.h"
#include "services/boot/transport_layer_initializer.h"
#include "services/country/curl_http_client.h"
#include "services/country/ip_location.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/transport_layer.h"

namespace therapist {

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
// A level of the test game takes a few seconds; ten minutes of game time means something is stuck.
constexpr int kFramesPerLevelLimit = 60 * 60 * 10;

// --content, else $THERAPIST_CONTENT, else ./content, else the source tree's content.
fs::path ChooseContent(const Options& options) {
    if (!options.content.empty()) return options.content;
    if (const char* env = std::getenv("THERAPIST_CONTENT"); env && *env) return env;
    std::error_code error;
    if (fs::is_directory("content", error)) return "content";
    return THERAPIST_SOURCE_CONTENT;
}

// The server values of remote configuration: the given file, else the content's default script.
std::optional<std::string> ScriptRemoteConfig(const Options& options, const fs::path& content) {
    const fs::path file = options.remoteConfig.empty() ? content / "data/levels_remote_config.json"
                                                       : fs::path(options.remoteConfig);
    std::string error;
    auto script = sdk::RemoteConfigScript::FromFile(file, error);
    if (!script) return "remote configuration: " + error;
    sdk::RemoteConfig::Current().SetScript(std::move(*script));
    return std::nullopt;
}

// One member of the SDK simulation file, read by the stand-in's own script reader.
template <class Script, class Apply>
std::optional<std::string> ScriptSdk(const nlohmann::json& json, const char* member, const std::string& file,
                                     Apply apply) {
    if (!json.contains(member)) return std::nullopt;
    std::string error;
    auto script = Script::FromJson(json[member], error);
    if (!script) return "SDK script: " + file + ": " + member + ": " + error;
    apply(std::move(*script));
    return std::nullopt;
}

// The SDK simulation: {"ads", "appBackend", "advertisingId", "attribution", "consent", "socialAppEvents",
// "socialPlatform"}
// (docs/program.md); without a file every SDK answers at once and well.
std::optional<std::string> ScriptSdks(const Options& options) {
    if (options.sdk.empty()) return std::nullopt;
    std::string error;
    auto json = engine::ReadJsonFile(options.sdk, error);
    if (!json) return "SDK script: " + error;
    if (!json->is_object()) return "SDK script: " + options.sdk + ": $: expected an object";
    const std::string& file = options.sdk;
    if (auto failure = ScriptSdk<sdk::AdScript>(
            *json, "ads", file, [](auto s) { sdk::AdMediation::Current().SetScript(std::move(s)); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AppBackendScript>(
            *json, "appBackend", file, [](auto s) { sdk::AppBackend::Current().SetScript(s); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AdvertisingIdScript>(*json, "advertisingId", file, [](auto s) {
            sdk::AdvertisingId::Current().SetScript(std::move(s));
        }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AttributionScript>(
            *json, "attribution", file, [](auto s) { sdk::Attribution::Current().SetScript(std::move(s)); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::ConsentScript>(
            *json, "consent", file, [](auto s) { sdk::ConsentDialog::Current().SetScript(s); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::SocialAppEventsScript>(
            *json, "socialAppEvents", file, [](auto s) { sdk::SocialAppEvents::Current().SetScript(s); }))
        return failure;
    return ScriptSdk<sdk::SocialPlatformScript>(*json, "socialPlatform", file,
                                                [](auto s) { sdk::SocialPlatform::Current().SetScript(s); });
}

// The boot steps, each put in the transcript once: the layer up, the remote answer (or the give-up),
// the main scene released.
class BootReport {
  public:
    BootReport() {
        game::RCManager::FetchingCompleted().Subscribe([this](bool fetched) {
            if (_answered) return;
            _answered = true;
            if (fetched)
                Transcript{}.Line("boot: remote configuration applied (%s)",
                                  game::RCManager::UsingConfigId().c_str());
            else if (game::RCManager::HasGivenUp())
                Transcript{}.Line("boot: remote configuration gave up; cached or default values");
            else
                Transcript{}.Line("boot: remote configuration failed; cached or default values");
        });
    }
    void AfterFrame() {
        if (!_layerUp && game::TransportLayer::Initialized()) {
            _layerUp = true;
            Transcript{}.Line("boot: telemetry layer up");
        }
        auto load = game::TransportLayerInitializer::asyncLevelLoadOperation();
        if (!_released && load && load->isDone()) {
            _released = true;
            Transcript{}.Line("boot: main scene released at %.2f s", engine::Time::unscaledTime());
        }
    }

  private:
    bool _layerUp = false;
    bool _answered = false;
    bool _released = false;
};

// Counts the levels completed and puts a line for each in the transcript, which prints it only once
// the level's commit is stored.
class LevelReport {
    static constexpr engine::SubscriptionOrder kAfterStrategies{1};

  public:
    LevelReport() {
        // Subscribed at the first level's start, after every subscriber of the game itself, and ordered
        // after the listeners a strategy adds later, so a game's own lines for the level come first.
        game::LevelManager::LevelDataLoaded().SubscribeOnce([this](bool) {
            // The level's own money as its score shows it: a restart drops what the try scored, and a
            // session completed without a level line (an inner game's) is told with the level.
            game::LevelManager::Scored().Subscribe(
                [this](int score, const game::FeedbackTypes&) { _session[0] += score; });
            game::LevelManager::SecondaryScored().Subscribe(
                [this](int score, const game::FeedbackTypes&) { _session[1] += score; });
            game::LevelManager::LevelRestarted().Subscribe([this] { _session = {0, 0}; });
            game::LevelManager::LevelSessionCompleted().Subscribe(
                kAfterStrategies, [this](const game::LevelResult& result) {
                    for (std::size_t i = 0; i < 2; ++i) _earned[i] += std::exchange(_session[i], 0);
                    // An inner game handing back to the dialogue completes its session, not the level.
                    if (!result.MiniGame) return;
                    const auto& session = game::LevelManager::Session();
                    const std::string secondary =
                        _earned[1] != 0 ? "  and " + std::to_string(_earned[1]) + " secondary" : "";
                    Transcript{}.Line("level %d  %s  %s  money %d  earned %d%s",
                                      session.CurrentLevelIndex() + 1,
                                      game::LevelIDName(session.CurrentLevelID()).c_str(),
                                      result.IsSuccessful ? "success" : "failure",
                                      game::GameDataManager::Score(), _earned[0], secondary.c_str());
                    _earned = {0, 0};
                    ++_pending;
                });
        });
    }

    bool HasPending() const { return _pending > 0; }
    int completed() const { return _completed; }
    // Prints the transcript's waiting lines, the levels' among them.
    void Print() {
        Transcript::PrintPending();
        _completed += _pending;
        _pending = 0;
    }

  private:
    int _pending = 0;
    int _completed = 0;
    std::array<int, 2> _session{};  // primary, secondary scored by the level's current try
    std::array<int, 2> _earned{};   // committed since the last level line
};

std::optional<std::string> CheckStored() {
    const std::string& error = engine::PlayerPrefs::writeError();
    if (error.empty()) return std::nullopt;
    return "the player's data could not be stored (" + error +
           "); progress after the last level printed is lost";
}

}  // namespace

int Run(const Options& options) {
    // A full disk or a file size limit must fail the write, not kill the process unannounced.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    engine::Runtime runtime(runtimeOptions);
    StderrLog log(options.verbosity);

    const auto dataDir = engine::PrepareDataDirectory(options.dataDir);
    if (!dataDir) return Fail("no usable data directory (see the error above)");
    std::string error;
    const auto lock = DataDirectoryLock::Acquire(*dataDir, error);
    if (!lock) return Fail(error);
    const fs::path eventsPath = options.events.empty() ? *dataDir / "events.jsonl" : fs::path(options.events);
    if (NamesPlayerData(eventsPath, *dataDir))
        return Fail("--events: " + eventsPath.string() + " is part of the player's data; name another file");

    const fs::path content = ChooseContent(options);
    if (std::error_code ec; !fs::is_directory(content, ec))
        return Fail("the content directory " + content.string() + " is not a directory");
    engine::ContentRoot::SetProgramDefault(content);

    const fs::path prefsPath = *dataDir / engine::kPrefsFileName;
    if (!engine::PlayerPrefs::UseFile(prefsPath))
        return Fail("cannot use the player's data " + prefsPath.string() + " (see the error above)");
    if (auto failure = ScriptRemoteConfig(options, content)) return Fail(*failure);
    if (auto failure = ScriptSdks(options)) return Fail(*failure);
    if (options.console)
        if (auto failure = ConsoleScript::UseDeveloperDevice(content)) return Fail(*failure);
    auto consoleScript = ConsoleScript::Read(options.consoleScript, error);
    if (!consoleScript) return Fail("--console-script: " + error);
    EventsFile events;
    if (!events.Open(eventsPath)) return Fail(events.error());

    engine::InstallModules();
    AdReport ads;
    if (options.countryLookup) game::IPLocation::SetHttpClient(std::make_shared<game::CurlHttpClient>());
    engine::AssetCatalog::RegisterScenes();
    LevelReport report;
    ScriptedPlayer player(options.seed);
    BootReport boot;
    // The boot scene brings the telemetry layer up and holds the main scene behind the loading screen.
    if (!runtime.scenes().LoadScene("Boot"))
        return Fail("cannot load the boot scene of " + content.string() + " (see the error above)");

    const std::int64_t limit = static_cast<std::int64_t>(options.levels) * kFramesPerLevelLimit;
    for (std::int64_t frame = 0; report.completed() < options.levels && frame < limit; ++frame) {
        runtime.Tick(kFrame);
        boot.AfterFrame();
        if (options.console)
            if (auto failure = consoleScript->AfterFrame()) return Fail(*failure);
        if (auto failure = CheckStored()) return Fail(*failure);
        if (!events.Append()) return Fail(events.error());
        // A level is reported once its commit is stored and the events up to it are written.
        if (report.HasPending() && !events.Flush()) return Fail(events.error());
        report.Print();
        // A full-screen ad covers the game: the player waits for it to close.
        if (!ads.OnScreen()) player.PlayFrame();
    }

    if (!events.Close()) return Fail(events.error());
    std::printf("events: %s\n", eventsPath.string().c_str());
    if (report.completed() < options.levels)
        return Fail("only " + std::to_string(report.completed()) + " of " + std::to_string(options.levels) +
                    " levels completed (see the errors above)");
    return 0;
}

}  // namespace therapist
