#pragma once
// Tweens: values, transforms, colours, fills and anchored positions driven over time, and delayed
// calls. `Tween` is the game-facing static front over the current runtime's tween engine; each start
// returns a `TweenDescriptor` whose chained setters configure the tween.
//
// Timing (each rule is pinned by a test):
// - Tweens step in `Phase::Update`, in the order they were started. A tween first steps at the update
//   after the call that started it, so no callback of a tween ever runs inside the call that started
//   it, and a zero-duration tween completes at the next update.
// - Time is kept in double with a 1e-9 s tolerance, and a duration given as a float is taken as the
//   decimal the author wrote (0.2f is 0.2 s): a 1 s tween stepped at 1/60 s completes on frame 60.
// - Time left over in the frame in which a tween completes is carried into tweens and delayed calls
//   started by its on-complete callbacks and into the next element of a sequence.
// - A step: when the delay has run out the tween reads its start value from the target and calls
//   on-start; then it writes the target and calls on-update; when the pass has ended it goes on with
//   its loop or completes.
// - Loops. A finite loop (`SetLoopCount(n)`, `SetLoopPingPong(n)`) calls its on-complete callbacks once,
//   after the last pass. An endless loop calls them at the end of every repetition (every pass of a
//   restarting loop, every return to the start of a ping-pong) and goes on. The delay and on-start
//   come once, before the first pass. At most one pass ends per update, and time left over at its
//   end (up to one pass) carries into the next.
// - Unscaled tweens (`SetIgnoreTimeScale`) step by the unscaled frame time, so they run while the time
//   scale is 0.
// - A tween whose target (the object, or the component it drives) has been destroyed ends silently at
//   its next step: no callback runs.
// - Callbacks may start, cancel, pause and resume tweens, this one included; a callback may not
//   replace itself while it runs (that is logged as an error and ignored).
// - Cancelling with completion runs the on-complete callbacks at once, inside the cancel call, and
//   leaves the target where it is. Cancelling a tween that has already ended does nothing.
//
// Capacity: `Tween::Init(tweens, sequences)` fixes the pool sizes at start-up (a first use without it
// takes 400 and 400). Nothing allocates per frame; callbacks are stored when they are set. A start
// that finds the pool full logs an error and returns an invalid descriptor, whose setters do nothing.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;
class TweenEngine;

// Names one tween: its unique id (a 64-bit counter, never reused) and its pool slot. It stays a
// valid name after the tween has ended, and then names nothing that runs: a later tween in the same
// slot has another id, so a stale descriptor never touches it.
class TweenDescriptor {
  public:
    static constexpr int kForever = -1;

    TweenDescriptor() = default;

    std::uint64_t id() const { return id_; }
    // False only when no tween was started (for instance because the pool was full).
    bool valid() const { return id_ != 0; }

    TweenDescriptor& SetEase(Ease ease);
    TweenDescriptor& SetEase(const AnimationCurve& curve);  // copied; an empty curve logs an error
    TweenDescriptor& SetDelay(float seconds);               // before the first pass; ignored once running
    TweenDescriptor& SetDuration(float seconds);            // of each pass; time already passed is kept
    TweenDescriptor& SetIgnoreTimeScale(bool ignore = true);
    // Plays `passes` passes, each from the start; negative: without end; 0 counts as 1.
    TweenDescriptor& SetLoopCount(int passes);
    // Plays there and back `roundTrips` times; negative: without end; 0 counts as 1.
    TweenDescriptor& SetLoopPingPong(int roundTrips = kForever);

    TweenDescriptor& SetOnStart(std::function<void()> callback);
    // The tween's current value after each write: a float tween's value (or the x of any other
    // kind), a vector tween's value (the x and y, or x, y and z, of other kinds: position, scale,
    // Euler angles, colour). One on-update at a time: setting one replaces the others.
    TweenDescriptor& SetOnUpdate(std::function<void(float)> callback);
    TweenDescriptor& SetOnUpdate(std::function<void(glm::vec2)> callback);
    TweenDescriptor& SetOnUpdate(std::function<void(glm::vec3)> callback);
    // Replaces the on-complete callbacks with this one; `AddOnComplete` appends (they run in order).
    TweenDescriptor& SetOnComplete(std::function<void()> callback);
    TweenDescriptor& AddOnComplete(std::function<void()> callback);

    // Replaces the start and end values, also of a running tween (which goes on from its progress).
    // A float tween and the one-axis kinds use the x component.
    TweenDescriptor& SetFromTo(float from, float to);
    TweenDescriptor& SetFromTo(glm::vec3 from, glm::vec3 to);

    friend bool operator==(const TweenDescriptor&, const TweenDescriptor&) = default;

  private:
    friend class TweenEngine;
    TweenDescriptor(std::uint64_t id, std::uint32_t slot) : id_(id), slot_(slot) {}
    std::uint64_t id_ = 0;
    std::uint32_t slot_ = 0;
};

// A chain of tweens and pauses that run one after the other. Appending holds a tween that has not
// stepped yet until the element before it has ended (completed, cancelled or lost its target); the
// first element runs at once. The sequence ends with its last element; a sequence left empty is
// dropped at the next update.
class TweenSequence {
  public:
    TweenSequence() = default;
    bool valid() const { return id_ != 0; }

    TweenSequence& Append(TweenDescriptor tween);
    TweenSequence& AppendDelay(float seconds);

    friend bool operator==(const TweenSequence&, const TweenSequence&) = default;

  private:
    friend class TweenEngine;
    TweenSequence(std::uint64_t id, std::uint32_t slot) : id_(id), slot_(slot) {}
    std::uint64_t id_ = 0;
    std::uint32_t slot_ = 0;
};

struct Tween {
    static void Init(int maxTweens, int maxSequences);

    // Value tweens: from and to as given; the value reaches the game through on-update. A target,
    // when given, binds the tween to that object's life.
    static TweenDescriptor Value(GameObject* target, float from, float to, float time);
    static TweenDescriptor Value(GameObject* target, glm::vec2 from, glm::vec2 to, float time);
    static TweenDescriptor Value(GameObject* target, glm::vec3 from, glm::vec3 to, float time);

    // Transform tweens start from the target's value when their delay has run out.
    static TweenDescriptor Move(GameObject* target, glm::vec3 to, float time);  // world position
    static TweenDescriptor MoveLocal(GameObject* target, glm::vec3 to, float time);
    static TweenDescriptor MoveX(GameObject* target, float to, float time);  // one world axis
    static TweenDescriptor MoveY(GameObject* target, float to, float time);
    static TweenDescriptor MoveZ(GameObject* target, float to, float time);
    static TweenDescriptor MoveLocalX(GameObject* target, float to, float time);
    static TweenDescriptor MoveLocalY(GameObject* target, float to, float time);
    static TweenDescriptor MoveLocalZ(GameObject* target, float to, float time);
    static TweenDescriptor Scale(GameObject* target, glm::vec3 to, float time);  // local scale
    static TweenDescriptor ScaleX(GameObject* target, float to, float time);
    static TweenDescriptor ScaleY(GameObject* target, float to, float time);
    static TweenDescriptor ScaleZ(GameObject* target, float to, float time);
    // Local Euler angles (degrees) tweened as plain numbers, so 0 to 720 turns twice.
    static TweenDescriptor RotateLocal(GameObject* target, glm::vec3 toEulerDegrees, float time);
    // Turns by `degrees` about `axis` (in the object's local space) from its rotation at the start.
    static TweenDescriptor RotateAround(GameObject* target, glm::vec3 axis, float degrees, float time);

    // Through the target's `IColorTarget`, `IFillTarget` or `IAnchoredTarget` component.
    static TweenDescriptor Alpha(GameObject* target, float to, float time);
    static TweenDescriptor Tint(GameObject* target, Color to, float time);  // all four channels
    static TweenDescriptor FillAmount(GameObject* target, float to, float time);
    static TweenDescriptor AnchoredPosition(GameObject* target, glm::vec2 to, float time);
    static TweenDescriptor AnchoredX(GameObject* target, float to, float time);
    static TweenDescriptor AnchoredY(GameObject* target, float to, float time);

    // Calls `callback` (as its on-complete) after `delay` seconds.
    static TweenDescriptor DelayedCall(float delay, std::function<void()> callback);
    static TweenDescriptor DelayedCall(GameObject* target, float delay, std::function<void()> callback);

    static TweenSequence Sequence();

    // Cancels the tween when it runs on `target` (null for a tween without target).
    static void Cancel(GameObject* target, TweenDescriptor tween, bool callOnComplete = false);
    // Cancels every tween on `target`, including ones waiting in a sequence, in start order; tweens
    // started by their completions run on.
    static void CancelAll(GameObject* target, bool callOnComplete = false);
    // Whether any tween (running, paused, delayed or waiting in a sequence) drives `target`.
    static bool IsTweening(GameObject* target);
    static void Pause(TweenDescriptor tween);
    static void Resume(TweenDescriptor tween);
};

}  // namespace engine
