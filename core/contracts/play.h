#pragma once
// What the screens read and hear of the play around them, served by the level flow and raised by
// the orchestrators (core_flow). The events live in the current runtime, so a fresh runtime starts
// with no listeners; without a level flow the facts read as no dialogue and no description.
#include <cstdint>
#include <string>

#include "core/contracts/service.h"
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace game {
class MicroGameManager;
enum class MiniGameTypes : std::int32_t;
}  // namespace game

namespace game::contracts {

class PlayFacts {
  public:
    // True while the scene has the inner-game bridge and its patient dialogue has not finished: the
    // UI framework then holds unforced screen opens back.
    virtual bool IsPatientDialogueUnfinished() const = 0;
    // The current level session's description; empty without a session.
    virtual std::string CurrentSessionDescription() const = 0;

  protected:
    ~PlayFacts() = default;
};

inline bool IsPatientDialogueUnfinished() {
    const PlayFacts* facts = Service<PlayFacts>::Get();
    return facts && facts->IsPatientDialogueUnfinished();
}
inline std::string CurrentSessionDescription() {
    const PlayFacts* facts = Service<PlayFacts>::Get();
    return facts ? facts->CurrentSessionDescription() : std::string();
}

namespace detail {
struct PlayEvents {
    engine::Event<game::MiniGameTypes> miniGameStarted;
    engine::Event<game::MicroGameManager*> microGameStarted;
    engine::Event<bool> microGameFinished;
};
inline PlayEvents& Play() {
    return engine::StaticState<PlayEvents>();
}
}  // namespace detail

// The mini-game orchestrator reports a mini-game as active.
inline engine::Event<game::MiniGameTypes>& MiniGameStarted() {
    return detail::Play().miniGameStarted;
}
// A micro-game has started.
inline engine::Event<game::MicroGameManager*>& MicroGameStarted() {
    return detail::Play().microGameStarted;
}
// A micro-game has finished (true: its rewarded video was watched) and left the open list.
inline engine::Event<bool>& MicroGameFinished() {
    return detail::Play().microGameFinished;
}

}  // namespace game::contracts
