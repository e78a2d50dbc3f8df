#pragma once
// What the player data reads and tells of the modules built on top of it besides their events (to
// which they connect it through GameDataManager::Connecting): the current level session, served by
// the level flow, and the sound switch, which the sound manager follows. Both live in the current
// runtime: the level flow provides its session and the sound manager subscribes from their
// installers, so without them there is no session and a switch reaches nobody.
#include <cstdint>
#include <optional>

#include "core/contracts/service.h"
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace game {
enum class LevelIDs : std::int32_t;
}  // namespace game

namespace game::contracts {

// What the player data reads of the current level session.
struct LevelSessionInfo {
    int CurrentLevelIndex = 0;  // as asked for, not reduced by the number of levels
    LevelIDs CurrentLevelID{};  // the first level id
};

class LevelSessionSource {
  public:
    // None while no session exists.
    virtual std::optional<LevelSessionInfo> CurrentLevelSession() const = 0;

  protected:
    ~LevelSessionSource() = default;
};

// None without a provider or a session.
inline std::optional<LevelSessionInfo> CurrentLevelSession() {
    const LevelSessionSource* source = Service<LevelSessionSource>::Get();
    return source ? source->CurrentLevelSession() : std::nullopt;
}

namespace detail {
struct PlayerDataEvents {
    engine::Event<bool> soundSwitched;
};
}  // namespace detail

// The player switched sound on (true) or off with the sound button; the player data has stored it.
inline engine::Event<bool>& SoundSwitched() {
    return engine::StaticState<detail::PlayerDataEvents>().soundSwitched;
}

}  // namespace game::contracts
