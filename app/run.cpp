#include "app/run.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "core/contracts/main_scene.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/data_dir.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/type_registry.h"
#include "sdk/ad_mediation.h"
#include "sdk/analytics_backends.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "sdk/script_reader.h"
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
std::optional<std::string> ScriptSdk(sdk::ScriptReader& members, const char* member, const std::string& file,
                                     Apply apply) {
    const nlohmann::json* json = members.Take(member);
    if (!json) return std::nullopt;
    std::string error;
    auto script = Script::FromJson(*json, error);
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
    auto json = engine::ReadJsonFile(options.sdk, error, engine::JsonPathStyle::Dotted);
    if (!json) return "SDK script: " + error;
    const std::string& file = options.sdk;
    sdk::ScriptReader members(*json, "$", error);
    if (!members.ok()) return "SDK script: " + file + ": " + error;
    if (auto failure = ScriptSdk<sdk::AdScript>(
            members, "ads", file, [](auto s) { sdk::AdMediation::Current().SetScript(std::move(s)); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AppBackendScript>(
            members, "appBackend", file, [](auto s) { sdk::AppBackend::Current().SetScript(s); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AdvertisingIdScript>(members, "advertisingId", file, [](auto s) {
            sdk::AdvertisingId::Current().SetScript(std::move(s));
        }))
        return failure;
    if (auto failure = ScriptSdk<sdk::AttributionScript>(members, "attribution", file, [](auto s) {
            sdk::Attribution::Current().SetScript(std::move(s));
        }))
        return failure;
    if (auto failure = ScriptSdk<sdk::ConsentScript>(
            members, "consent", file, [](auto s) { sdk::ConsentDialog::Current().SetScript(s); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::SocialAppEventsScript>(
            members, "socialAppEvents", file, [](auto s) { sdk::SocialAppEvents::Current().SetScript(s); }))
        return failure;
    if (auto failure = ScriptSdk<sdk::SocialPlatformScript>(
            members, "socialPlatform", file, [](auto s) { sdk::SocialPlatform::Current().SetScript(s); }))
        return failure;
    if (!members.Finish()) return "SDK script: " + file + ": " + error;
    return std::nullopt;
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
            // A scene file with faults loads as an empty scene: nothing in it will ever start a level.
            _mainSceneEmpty = engine::Runtime::Current().scenes().activeScene().GetRootGameObjects().empty();
        }
    }
    bool mainSceneEmpty() const { return _mainSceneEmpty; }

  private:
    bool _mainSceneEmpty = false;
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

    int completed() const { return _completed; }
    // Prints the transcript's waiting lines, the levels' among them; false when stdout refused them.
    bool Print() {
        if (!Transcript::PrintPending()) return false;
        _completed += _pending;
        _pending = 0;
        return true;
    }

  private:
    int _pending = 0;
    int _completed = 0;
    std::array<int, 2> _session{};  // primary, secondary scored by the level's current try
    std::array<int, 2> _earned{};   // committed since the last level line
};

// Why the run cannot go on although levels are left: a level whose load failed (the level flow
// starts no other), or a main scene that loaded empty. Errors are counted, so that the reason for
// a run that ends without reaching its levels points at them only when there are some.
class StuckReport {
  public:
    StuckReport() {
        game::LevelManager::LevelStartFailed().Subscribe(
            [this](int levelIndex, game::LevelIDs levelId, const std::string& why) {
                if (!_reason)
                    _reason = "level " + std::to_string(levelIndex + 1) + " (" + game::LevelIDName(levelId) +
                              ") cannot start: " + why;
            });
        _handler = engine::Runtime::Current().log().AddHandler([this](const engine::LogEntry& entry) {
            if (engine::LogSeverity(entry.type) >= engine::LogSeverity(engine::LogType::Error)) ++_errors;
        });
    }
    ~StuckReport() { engine::Runtime::Current().log().RemoveHandler(_handler); }
    StuckReport(const StuckReport&) = delete;
    StuckReport& operator=(const StuckReport&) = delete;

    void AfterFrame(const BootReport& boot) {
        if (!_reason && boot.mainSceneEmpty()) _reason = "the main scene loaded empty; no level can start";
        // The managers are up and the level flow is not: its list was unreadable or held no level the
        // order names that can be played as a level (both logged), and nothing will start one.
        if (!_reason && game::contracts::ManagersInitialized() && !game::LevelManager::IsInitialized())
            _reason =
                "no level can start: the level list is unreadable or holds no playable level of the order";
    }
    const std::optional<std::string>& reason() const { return _reason; }
    std::string SeeErrors() const { return _errors > 0 ? " (see the errors above)" : ""; }

    // What was still playing when the frames ran out.
    static std::string StillPlaying() {
        if (!game::LevelEvents::Session()) return "no level started";
        const auto& session = game::LevelManager::Session();
        const std::string level = "level " + std::to_string(session.CurrentLevelIndex() + 1) + " (" +
                                  game::LevelIDName(session.CurrentLevelID()) + ")";
        game::MiniGameManager* game = game::MiniGameSystemManager::CurrentMiniGameManager();
        const engine::TypeInfo* type = game ? engine::TypeRegistry::Find(typeid(*game)) : nullptr;
        if (!type) return level + " runs no mini-game";
        return level + " still runs " + type->name;
    }

  private:
    std::optional<std::string> _reason;
    int _errors = 0;
    engine::LogStream::HandlerId _handler = 0;
};

// Flushes the events file before each commit of the player's data while it lives; the hook goes with
// it, before the file does.
class FlushEventsBeforeCommits {
  public:
    explicit FlushEventsBeforeCommits(EventsFile& events) {
        engine::PlayerPrefs::SetBeforeCommit([&events](std::string& error) {
            if (events.Flush()) return true;
            error = events.error();
            return false;
        });
    }
    ~FlushEventsBeforeCommits() { engine::PlayerPrefs::SetBeforeCommit(nullptr); }
    FlushEventsBeforeCommits(const FlushEventsBeforeCommits&) = delete;
    FlushEventsBeforeCommits& operator=(const FlushEventsBeforeCommits&) = delete;
};

// Right after a failed write to stdout, while errno still holds its reason.
std::string TranscriptFailure() {
    return std::string("cannot write the transcript to stdout: ") + std::strerror(errno);
}

std::optional<std::string> CheckStored() {
    const std::string& error = engine::PlayerPrefs::writeError();
    if (error.empty()) return std::nullopt;
    return "the player's data could not be stored (" + error +
           "); progress after the last level printed is lost";
}

// A run that stops partway keeps the record of what it did up to then: the SDK calls made so far are
// written and the waiting lines printed (once the player's data is known to be stored, as after every
// frame), and then the reason is given.
int StopPartway(const std::string& why, EventsFile& events) {
    const auto notStored = CheckStored();
    const bool written = events.Close();
    if (!notStored && written && !Transcript::PrintPending()) Fail(TranscriptFailure());
    if (notStored) Fail(*notStored);
    if (!written) Fail(events.error());
    return Fail(why);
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
    // The calls that led to a change of the player's data reach the events file before the change is
    // stored, so a killed run never leaves a stored stage or level without its recorded calls.
    const FlushEventsBeforeCommits flushBeforeCommits(events);

    engine::InstallModules();
    AdReport ads;
    if (options.countryLookup) game::IPLocation::SetHttpClient(std::make_shared<game::CurlHttpClient>());
    engine::AssetCatalog::RegisterScenes();
    LevelReport report;
    ScriptedPlayer player(options.seed);
    BootReport boot;
    StuckReport stuck;
    // The boot scene brings the telemetry layer up and holds the main scene behind the loading screen.
    if (!runtime.scenes().LoadScene("Boot"))
        return Fail("cannot load the boot scene of " + content.string() + " (see the error above)");

    const std::int64_t limit = static_cast<std::int64_t>(options.levels) * kFramesPerLevelLimit;
    for (std::int64_t frame = 0; report.completed() < options.levels && frame < limit && !stuck.reason();
         ++frame) {
        runtime.Tick(kFrame);
        boot.AfterFrame();
        stuck.AfterFrame(boot);
        if (options.console)
            if (auto failure = consoleScript->AfterFrame()) return StopPartway(*failure, events);
        // What the transcript reports is stored, and the events up to it are written.
        if (!events.Flush()) return Fail(events.error());
        if (auto failure = CheckStored()) return Fail(*failure);
        if (!report.Print()) return Fail(TranscriptFailure());
        // A full-screen ad covers the game: the player waits for it to close.
        if (!ads.OnScreen()) player.PlayFrame();
    }

    if (!events.Close()) return Fail(events.error());
    std::printf("events: %s\n", eventsPath.string().c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Fail(TranscriptFailure());
    // A script whose commands never ran is a failed run, also when every level was played.
    const auto scriptNotRun = options.consoleScript.empty() ? std::nullopt : consoleScript->NotRun();
    if (scriptNotRun) Fail(*scriptNotRun);
    if (report.completed() >= options.levels) return scriptNotRun ? 1 : 0;
    const std::string completed = "only " + std::to_string(report.completed()) + " of " +
                                  std::to_string(options.levels) + " levels completed: ";
    if (stuck.reason()) return Fail(completed + *stuck.reason() + stuck.SeeErrors());
    return Fail(completed + StuckReport::StillPlaying() +
                " when the frame limit (ten minutes of game time a level) ran out" + stuck.SeeErrors());
}

}  // namespace therapist
