// Plays the dress-code game as a person would: taps each forbidden item the character in front still
// wears, through the game's camera, one tap per item.
#include <glm/glm.hpp>
#include <set>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/test_input.h"
#include "minigames/dresscode/dress_code_mini_game_manager.h"

namespace therapist {
namespace {

// Each call to Play looks up the running game afresh and sends at most one tap, so no pointers
// into the scene are kept between calls. It goes from the mini-game manager to its camera and
// character queue, then takes the first item of the front character that still qualifies. The only
// state carried over is the set of item ids already tapped.
class DressCodeStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::DressCodeMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        engine::Camera* camera = manager ? manager->MiniGameCamera() : nullptr;
        auto* queue =
            manager && manager->MasterController()
                ? manager->MasterController()->GetComponentInChildren<game::dresscode::CharacterManager>()
                : nullptr;
        if (!camera || !queue || engine::TestInput::pending() > 0) return;
        game::dresscode::DressCodeCharacter* front = queue->FrontCharacter();
        if (!front) return;
        for (const auto& ref : front->ForbiddenItems()) {
            game::dresscode::ForbiddenItem* item = ref.get();
            const auto* box = item ? item->GetComponent<engine::BoxCollider>() : nullptr;
            // An item that is inactive or lacks an enabled box collider is skipped without being
            // recorded, so a later call can still tap it.
            if (!item || !item->isActive || !box || !box->enabled() || _tapped.count(item->GetInstanceID()))
                continue;
            const glm::vec3 screen = camera->WorldToScreenPoint(item->transform()->position());
            engine::TestInput::TapAt({screen.x, screen.y});
            // Without this record the next call would pick the same item again while it is still
            // active.
            _tapped.insert(item->GetInstanceID());
            return;
        }
    }

  private:
    std::set<engine::ObjectId> _tapped;
};

const StrategyRegistrar registrar("DressCodeMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new DressCodeStrategy); });

}  // namespace
}  // namespace therapist
