#pragma once
// A rope as a Verlet chain of particles whose two end particles are pinned to transforms. It steps
// once per fixed step (in FixedUpdate), so it swings the same way at any frame rate; the game reads
// its ordered particle positions (start end first) to draw along it or to run effects down it.
//
// An end whose transform is unset or gone hangs free. The chain is laid out in a straight line
// between the ends when it is first enabled and whenever `Rebuild` is called; a rest length of 0
// (the default) takes the distance between the ends at that moment.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Rope : public Behaviour {
  public:
    void SetEnds(Transform* start, Transform* end);
    // The ends one at a time, as content names them.
    void set_startPin(Ref<Transform> start) { SetEnds(start.get(), end_.get()); }
    void set_endPin(Ref<Transform> end) { SetEnds(start_.get(), end.get()); }
    Transform* startPin() const { return start_.get(); }
    Transform* endPin() const { return end_.get(); }

    int segmentCount() const { return segmentCount_; }
    // At least 1; a smaller count is logged and 1 is used.
    void set_segmentCount(int count);
    float restLength() const { return restLength_; }
    void set_restLength(float length) { restLength_ = length; }

    glm::vec3 gravity{0, -9.81f, 0};
    float damping = 0.98f;  // share of a particle's velocity kept from one step to the next
    int iterations = 20;    // constraint passes per step: more make the rope stiffer

    // World positions of the particles, from the start end to the other.
    const std::vector<glm::vec3>& points() const { return points_; }

    void Rebuild();
    void Step(float dt);

    void OnEnable() override;
    void FixedUpdate() override;

  private:
    bool Pinned(std::size_t index) const;
    glm::vec3 PinPosition(std::size_t index) const;
    void SatisfyLengths(float segmentLength);

    Ref<Transform> start_;
    Ref<Transform> end_;
    int segmentCount_ = 10;
    float restLength_ = 0;
    float builtLength_ = 0;
    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> previous_;
};

}  // namespace engine
