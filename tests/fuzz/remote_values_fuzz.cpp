// Fuzz target of the remote value readers: remote values are outside input, so no text may crash a
// reader, a typed getter answers its default for any text that is not of its type, and a "MGConfigs"
// or "LevelOrder" that is rejected changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/data/game_config.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/firebase_rc_manager.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/remotevalues/remote_value_readers.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::size_t Errors(const engine::LogCapture& log) {
    return log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Runtime runtime;
    engine::LogCapture log;

    // Typed getters: the default unless the text reads as the type.
    sdk::RemoteConfig::Current().SetCachedValues({{"K", text}});
    FirebaseRCManager::UpdateCurrentConfig();
    Check(RCManager::GetStringSetting("K", "d") == text);
    if (!engine::invariant::ParseLong(text)) {
        Check(RCManager::GetIntSetting("K", 42) == 42);
        Check(RCManager::GetLongSetting("K", 42) == 42);
    }
    if (!engine::invariant::ParseDouble(text)) {
        Check(RCManager::GetDoubleSetting("K", 4.5) == 4.5);
        Check(RCManager::GetFloatSetting("K", 4.5f) == 4.5f);
    }
    if (!engine::invariant::ParseBool(text)) Check(RCManager::GetBoolSetting("K", true));
    Check(RCManager::GetIntSetting("Absent", 7) == 7);

    // List readers: every item is read or reported, never a crash.
    (void)ABTRConfig::Utilities::CSVToStringArray(text);
    (void)ABTRConfig::Utilities::CSVToIntegerArray(text);
    (void)ABTRConfig::Utilities::CSVToLongArray(text);
    (void)ABTRConfig::Utilities::CSVToFloatArray(text);
    (void)ABTRConfig::Utilities::CSVToBoolArray(text);

    // "MGConfigs": every item gives settings or is reported.
    const std::size_t before = Errors(log);
    if (ABTRConfig::ReadMiniGameConfigs(text).empty()) Check(text.empty() || Errors(log) > before);

    // "LevelOrder": a string that is rejected leaves the order in force.
    GameConfig::LevelOrderParse();
    const auto order = GameConfig::LevelOrder();
    const std::size_t errorsBefore = Errors(log);
    GameConfig::LevelOrderParser(text);
    if (Errors(log) > errorsBefore || text.empty()) Check(GameConfig::LevelOrder() == order);
    return 0;
}
