// Plays the in-eye laser as a person would: looks at the room, works out by the mirrors' geometry at
// which turn of the emitter the beam reaches the eye, then holds a finger down (the beam shows) and
// drags sideways until the emitter points there.
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "app/player/steering_finger.h"
#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/physics/physics.h"
#include "minigames/ineye/in_eye_mini_game_manager.h"

namespace therapist {
namespace {

using game::ineye::LaserBehaviour;
using game::ineye::LaserController;

// Whether the beam from `laser` turned to `degrees` meets the eye.
bool ReachesEye(const LaserBehaviour& laser, float degrees) {
    glm::vec3 euler = laser.transform()->eulerAngles();
    euler.y = degrees;
    const glm::vec3 forward = engine::Transform::EulerToQuat(euler) * glm::vec3(0, 0, 1);
    engine::ReflectionQuery query;
    query.stopLayers = 1 << game::ineye::kStopLayer;
    query.maxCasts = laser.Reflections();
    query.maxLength = laser._maxLength;
    const auto beam = engine::RaycastWithReflections({laser.transform()->position(), forward}, query);
    for (const engine::RaycastHit& hit : beam.hits)
        if (hit.gameObject()->layer() == game::ineye::kEyeLayer) return true;
    return false;
}

// The middle of the first run of turns (in tenths of a degree) that reach the eye.
std::optional<float> AimAtEye(const LaserBehaviour& laser) {
    constexpr int kTenths = static_cast<int>(LaserController::kDegreesPerUnit * 10);
    std::optional<int> first;
    for (int tenth = -kTenths; tenth <= kTenths; ++tenth) {
        const bool hits = ReachesEye(laser, static_cast<float>(tenth) / 10);
        if (hits && !first) first = tenth;
        if (first && (!hits || tenth == kTenths))
            return static_cast<float>(*first + tenth - (hits ? 0 : 1)) / 20;
    }
    return std::nullopt;
}

class InEyeStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager =
            dynamic_cast<game::InEyeMiniGameManager*>(game::MiniGameSystemManager::CurrentMiniGameManager());
        game::ineye::InEyeManager* game = manager ? manager->Game() : nullptr;
        LaserBehaviour* laser = game ? game->_laserBehaviour.get() : nullptr;
        LaserController* controller = laser ? laser->_laserController.get() : nullptr;
        if (!controller || engine::TestInput::pending() > 0) return;
        if (!controller->IsTurning()) {
            _finger.Lift();  // not yet started, or the eye has been reached
            return;
        }
        if (!_aim) _aim = AimAtEye(*laser);
        if (!_aim) return;  // a room without a way to the eye: nothing to aim at
        const float wanted = *_aim / LaserController::kDegreesPerUnit;
        _finger.Steer({(wanted - controller->Target().x) / controller->_stepSize, 0});
    }

  private:
    SteeringFinger _finger;
    std::optional<float> _aim;
};

const StrategyRegistrar registrar("InEyeMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new InEyeStrategy); });

}  // namespace
}  // namespace therapist
