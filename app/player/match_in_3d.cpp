// Plays the match-in-3D game as a person would: follows the tutorial's hands; in the tap mechanic taps
// the two objects of a pair it can see, turning the brain when it sees none; in the drag mechanic
// lifts one object, turns it over its partner and lets it fall there.
#include <algorithm>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/ui/test_input.h"
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"

namespace therapist {
namespace {

using game::matchin3d::Matchable;

// Each Play call advances a small state machine by one step: it looks up the game, lets pending
// input and the _wait countdown run out, then takes the drag or the tap branch. Outside the
// tutorial both branches choose objects through VisiblePair and fall back on Turn when it finds
// none. A drag spans many calls, so the lifted object, its partner, the finger position and the
// frame count live in fields. Play has to set _camera first, because the helpers project through
// it.
class MatchIn3DStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::MatchIn3DMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        auto* root = manager ? manager->MasterController<game::matchin3d::MasterController>() : nullptr;
        game::matchin3d::MatchMaster* master = root ? root->Master() : nullptr;
        _camera = manager ? manager->MiniGameCamera() : nullptr;
        if (!master || !_camera || master->Finished() || engine::TestInput::pending() > 0) return;
        // Reached only when no input is pending, so the pause after a gesture starts once its
        // queued input has been played out.
        if (_wait > 0) {
            --_wait;
            return;
        }
        if (!master->useTap) {
            Drag(*master);
            return;
        }
        if (game::matchin3d::TutorialBehaviour* tutorial = root->_tut.get()) {
            if (tutorial->_firstTutHand && tutorial->_firstTutHand->activeInHierarchy())
                return Tap(*tutorial->_firstMathcable);
            if (tutorial->_secondTutHand && tutorial->_secondTutHand->activeInHierarchy())
                return Tap(*tutorial->_secondMatchable);
        }
        auto pair = VisiblePair(*master);
        if (!pair.first) {
            Turn();
            return;
        }
        // With pair (A, B), A is tapped first; once A is the current matchable, the next call taps
        // B.
        Tap(master->CurrentMatchable() == pair.first ? *pair.second : *pair.first);
    }

  private:
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = _camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    glm::vec2 ScreenOf(const Matchable& m) const { return ScreenOf(m.transform()->position()); }
    bool Visible(const Matchable& m) const {
        if (!m.gameObject()->activeInHierarchy() || m.IsPaired()) return false;
        const auto* box = m.GetComponent<engine::BoxCollider>();
        if (!box || !box->enabled()) return false;
        // The ray goes through the object's own screen position, so an object covered by another
        // one at that point does not count as visible.
        auto hit = engine::PhysicsRaycaster::RaycastFromCamera(*_camera, ScreenOf(m),
                                                               engine::LayerMask::kEverything);
        return hit && hit->gameObject() == m.gameObject();
    }
    std::pair<Matchable*, Matchable*> VisiblePair(const game::matchin3d::MatchMaster& master) const {
        std::map<int, std::vector<Matchable*>> byPair;
        for (const auto& ref : master._matchables)
            if (Matchable* m = ref.get(); m && Visible(*m)) byPair[m->pairID].push_back(m);
        // The map is ordered by pairID, so the lowest id with exactly two visible members wins,
        // and the choice stays the same between the two taps while visibility does not change.
        for (auto& [id, members] : byPair)
            if (members.size() == 2) return {members[0], members[1]};
        return {nullptr, nullptr};
    }
    void Tap(const Matchable& m) {
        engine::TestInput::TapAt(ScreenOf(m));
        _wait = 6;
    }
    // A swipe beside the brain turns it.
    void Turn() {
        engine::TestInput::Drag({200, 300}, {500, 300}, 10);
        _wait = 40;
    }
    void Drag(const game::matchin3d::MatchMaster& master) {
        // Judged on the first call after the pause that follows a release; an unchanged pair count
        // means the drop matched nothing.
        if (_dropped) {
            _dropped = false;
            if (master.TotalPairedCount() == _pairedBefore) ++_failedDrops;
        }
        if (!_lifted) {
            auto pair = VisiblePair(master);
            if (!pair.first) {
                Turn();
                return;
            }
            // An odd number of failed drops swaps the roles: after one failure the second object
            // is lifted over the first, after two the first is lifted again.
            const bool swap = _failedDrops % 2 == 1;
            _lifted = swap ? pair.second : pair.first;
            _partner = swap ? pair.first : pair.second;
            _pairedBefore = master.TotalPairedCount();
            _finger = ScreenOf(*_lifted);
            engine::TestInput::Press(0, _finger);
            _frames = 0;
            return;
        }
        Matchable* lifted = _lifted.get();
        Matchable* partner = _partner.get();
        // Where the lifted object will come down: its resting place as its holder is turned now.
        const engine::Transform* rest = lifted ? lifted->oldTransform.get() : nullptr;
        const glm::vec2 gap =
            lifted && partner && rest ? ScreenOf(*partner) - ScreenOf(rest->position()) : glm::vec2(0);
        // A missing resting place leaves the gap at zero, so the object is released at frame 21;
        // the limit of 600 frames ends a drag that never gets within 15 pixels.
        if (!lifted || !partner || ++_frames > 600 || (_frames > 20 && glm::length(gap) < 15)) {
            engine::TestInput::Release(0);
            _dropped = true;
            _lifted = nullptr;
            _partner = nullptr;
            _wait = 40;
            return;
        }
        if (_frames < 20) return;  // the object is being lifted
        // The gap is measured anew on each call, so the finger closes in by a tenth of it, at most
        // 8 pixels per axis: a gap of (120, -30) moves it by (8, -3).
        _finger += glm::clamp(gap * 0.1f, glm::vec2(-8), glm::vec2(8));
        engine::TestInput::Move(0, _finger);
    }

    engine::Camera* _camera = nullptr;
    int _wait = 30;  // the level comes in first
    engine::Ref<Matchable> _lifted, _partner;
    glm::vec2 _finger{0};
    int _frames = 0;
    bool _dropped = false;
    int _pairedBefore = 0;
    int _failedDrops = 0;
};

const StrategyRegistrar registrar("MatchIn3DMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new MatchIn3DStrategy); });

}  // namespace
}  // namespace therapist
