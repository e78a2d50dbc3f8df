// Plays the ear-hear maze as a person would: looks at the maze from above, picks the nearest sound
// wave it can walk to (a floor button when a closed door is in the way, the exit once it is open),
// finds the way round the walls, and holds the joystick in that direction.
#include <algorithm>
#include <deque>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/physics/physics.h"
#include "engine/ui/test_input.h"
#include "minigames/earhear/ear_hear_mini_game_manager.h"

namespace therapist {
namespace {

using game::earhear::Controller;
using game::earhear::Level;

// The maze seen from above as a grid of cells that the character fits in or not.
class MazeView {
  public:
    static constexpr float kCell = 0.5f;

    explicit MazeView(const Level& level, const engine::Collider* self, float radius)
        : _self(self), _radius(radius) {
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (const engine::Collider* wall : level.GetComponentsInChildren<engine::Collider>()) {
            if (wall->isTrigger() || wall == self) continue;
            lo = glm::min(lo, wall->bounds().min());
            hi = glm::max(hi, wall->bounds().max());
        }
        _origin = {lo.x, lo.z};
        _columns = std::max(1, static_cast<int>((hi.x - lo.x) / kCell) + 1);
        _rows = std::max(1, static_cast<int>((hi.z - lo.z) / kCell) + 1);
    }

    // The next point to walk to on the way from `from` to `to`; none when no way leads there.
    std::optional<glm::vec3> NextStep(glm::vec3 from, glm::vec3 to) const {
        const int start = CellOf(from), goal = CellOf(to);
        if (start < 0 || goal < 0) return std::nullopt;
        std::vector<int> previous(static_cast<std::size_t>(_columns * _rows), -1);
        std::deque<int> open{goal};  // searched from the goal, so the path reads forwards from the start
        previous[static_cast<std::size_t>(goal)] = goal;
        while (!open.empty()) {
            const int cell = open.front();
            open.pop_front();
            if (cell == start) break;
            for (const int next : Neighbours(cell))
                if (previous[static_cast<std::size_t>(next)] < 0 && (next == start || Free(next))) {
                    previous[static_cast<std::size_t>(next)] = cell;
                    open.push_back(next);
                }
        }
        if (previous[static_cast<std::size_t>(start)] < 0) return std::nullopt;
        const int step = previous[static_cast<std::size_t>(start)];
        return step == goal ? to : Centre(step, from.y);
    }

  private:
    int CellOf(glm::vec3 p) const {
        const int c = static_cast<int>((p.x - _origin.x) / kCell),
                  r = static_cast<int>((p.z - _origin.y) / kCell);
        return c < 0 || r < 0 || c >= _columns || r >= _rows ? -1 : r * _columns + c;
    }
    glm::vec3 Centre(int cell, float y) const {
        return {_origin.x + (static_cast<float>(cell % _columns) + 0.5f) * kCell, y,
                _origin.y + (static_cast<float>(cell / _columns) + 0.5f) * kCell};
    }
    std::vector<int> Neighbours(int cell) const {
        std::vector<int> out;
        const int c = cell % _columns, r = cell / _columns;
        if (c > 0) out.push_back(cell - 1);
        if (c + 1 < _columns) out.push_back(cell + 1);
        if (r > 0) out.push_back(cell - _columns);
        if (r + 1 < _rows) out.push_back(cell + _columns);
        return out;
    }
    bool Free(int cell) const {
        for (const engine::Collider* hit : engine::Physics::OverlapSphere(
                 Centre(cell, 0), _radius, engine::Physics::kAllLayers, engine::TriggerQuery::Ignore))
            if (hit != _self) return false;
        return true;
    }

    const engine::Collider* _self;
    float _radius;
    glm::vec2 _origin{0};
    int _columns = 1, _rows = 1;
};

class EarHearStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::EarHearMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        Controller* controller = manager ? manager->Controller() : nullptr;
        Level* level = controller ? controller->CurrentLevel() : nullptr;
        auto* player = level ? level->PlayerController() : nullptr;
        if (!player || !player->IsControlled() || engine::TestInput::pending() > 0) {
            Lift();
            return;
        }
        auto* body = player->GetComponent<engine::CharacterController>();
        if (!_maze) _maze.emplace(*level, body, body ? body->radius() : 0.4f);
        const glm::vec3 at = player->transform()->position();
        const std::optional<glm::vec3> step = NextStep(*level, at);
        if (!step) {
            Lift();
            return;
        }
        const glm::vec2 way(step->x - at.x, step->z - at.z);
        if (glm::length(way) < 1e-3f) return;
        if (!_down) {
            engine::TestInput::Press(0, kCentre);
            _down = true;
        }
        engine::TestInput::Move(0, kCentre + glm::normalize(way) * kPull);
    }

  private:
    static constexpr glm::vec2 kCentre{540, 700};
    static constexpr float kPull = 90;

    // Towards the nearest wave it can reach; failing that a floor button not yet stood on, then the
    // open exit.
    std::optional<glm::vec3> NextStep(const Level& level, glm::vec3 at) {
        std::vector<glm::vec3> goals;
        for (const auto& wave : level.Collectibles())
            if (wave && !wave->IsCollected()) goals.push_back(wave->transform()->position());
        std::sort(goals.begin(), goals.end(),
                  [at](glm::vec3 a, glm::vec3 b) { return glm::distance(a, at) < glm::distance(b, at); });
        if (const auto* exit = level.ExitDoor();
            exit && exit->_exitTrigger && exit->_exitTrigger->activeSelf())
            goals.push_back(exit->_exitTrigger->transform()->position());
        for (glm::vec3 goal : goals)
            if (auto step = _maze->NextStep(at, goal)) return step;
        for (const auto* button : level.GetComponentsInChildren<game::earhear::DoorButton>()) {
            const glm::vec3 where = button->transform()->position();
            if (glm::distance(where, at) < MazeView::kCell) _pressed.insert(button);
            if (!_pressed.count(button))
                if (auto step = _maze->NextStep(at, where)) return step;
        }
        _pressed.clear();  // nothing left to try: the buttons once more
        return std::nullopt;
    }
    void Lift() {
        if (_down) engine::TestInput::Release(0);
        _down = false;
    }

    std::optional<MazeView> _maze;
    std::set<const game::earhear::DoorButton*> _pressed;
    bool _down = false;
};

const StrategyRegistrar registrar("EarHearMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new EarHearStrategy); });

}  // namespace
}  // namespace therapist
