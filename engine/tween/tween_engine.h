#pragma once
// The current runtime's tween engine behind the `Tween` front: fixed pools of tween and sequence
// slots, the list of started tweens in start order, and the per-frame step in `Phase::Update`.
// Internal to the tween module; game code uses `Tween` and the descriptors.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/tween_targets.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class TweenKind : std::uint8_t {
    ValueFloat,
    ValueVec2,
    ValueVec3,
    Move,
    MoveLocal,
    MoveX,
    MoveY,
    MoveZ,
    MoveLocalX,
    MoveLocalY,
    MoveLocalZ,
    Scale,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotateLocal,
    RotateAround,
    Alpha,
    Tint,
    FillAmount,
    AnchoredPosition,
    AnchoredX,
    AnchoredY,
    DelayedCall,
};

// What a start asks for; the engine fills the slot from it.
struct TweenRequest {
    TweenKind kind = TweenKind::DelayedCall;
    std::string_view what;  // the front call, for error messages
    GameObject* target = nullptr;
    float time = 0;
    glm::vec4 to{0};
    glm::vec4 from{0};
    bool fromGiven = false;
    glm::vec3 axis{0, 1, 0};
};

class TweenEngine {
  public:
    static constexpr int kDefaultTweens = 400;
    static constexpr int kDefaultSequences = 400;

    TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Init(int maxTweens, int maxSequences);
    TweenDescriptor Start(const TweenRequest& request);

    // Descriptor operations (no-ops on a tween that has ended).
    void SetEase(TweenDescriptor d, Ease ease);
    void SetEase(TweenDescriptor d, const AnimationCurve& curve);
    void SetDelay(TweenDescriptor d, float seconds);
    void SetDuration(TweenDescriptor d, float seconds);
    void SetIgnoreTimeScale(TweenDescriptor d, bool ignore);
    void SetLoop(TweenDescriptor d, bool pingPong, int count);
    void SetOnStart(TweenDescriptor d, std::function<void()> callback);
    void SetOnUpdate(TweenDescriptor d, std::function<void(float)> callback);
    void SetOnUpdate(TweenDescriptor d, std::function<void(glm::vec2)> callback);
    void SetOnUpdate(TweenDescriptor d, std::function<void(glm::vec3)> callback);
    void SetOnComplete(TweenDescriptor d, std::function<void()> callback, bool append);
    void SetFromTo(TweenDescriptor d, glm::vec3 from, glm::vec3 to);

    void Cancel(GameObject* target, TweenDescriptor d, bool callOnComplete);
    void CancelAll(GameObject* target, bool callOnComplete);
    bool IsTweening(GameObject* target) const;
    void SetPaused(TweenDescriptor d, bool paused);

    TweenSequence NewSequence();
    void Append(TweenSequence sequence, TweenDescriptor tween);
    void AppendDelay(TweenSequence sequence, float seconds);

    void Update();

  private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    enum class SlotState : std::uint8_t { Free, Waiting, Active, Dead };
    enum Running : std::uint8_t { kRunningStart = 1, kRunningUpdate = 2, kRunningComplete = 4 };
    enum class UpdateKind : std::uint8_t { None, Float, Vec2, Vec3 };
    // Why the frame step passes a slot by, in the one byte it tests: not active (free, waiting in a
    // sequence or ended), paused, or activated after its first update began (`firstUpdate`).
    // `kHoldFirstSteps` does not hold the tween back: it sends its step through `FirstSteps`.
    enum Hold : std::uint8_t { kHoldInactive = 1, kHoldPaused = 2, kHoldFresh = 4, kHoldFirstSteps = 8 };

    struct Link {
        std::uint32_t slot = kNone;
        std::uint64_t id = 0;
    };

    // What the per-frame step reads, kept apart from the callbacks so the step stays in cache; the
    // fields a running tween's step reads come first, in its first two cache lines (a slot starts
    // on a line). The step tests one byte (`hold`) for whether it runs and resolves one id (`life`).
    struct alignas(64) Slot {
        std::uint64_t id = 0;
        SlotState state = SlotState::Free;  // set through `SetState`, which keeps `hold` with it
        std::uint8_t hold = kHoldInactive;
        TweenKind kind = TweenKind::DelayedCall;
        Ease ease = Ease::Linear;
        UpdateKind onUpdate = UpdateKind::None;
        bool useCurve = false;
        bool hasOnStart = false;
        bool ignoreTimeScale = false;
        bool started = false;  // the delay has run out and the start value was read
        bool stepped = false;
        bool fromGiven = false;
        bool backward = false;  // on the return leg of a ping-pong
        bool pingPong = false;
        bool turnsAboutZOnly = false;    // a local-rotation tween whose x and y stay put
        bool turnsFromIdentity = false;  // ... and both are 0
        std::uint8_t running = 0;        // `Running` bits of the callbacks now executing
        std::uint16_t busy = 0;          // callbacks of this slot on the stack: it may not be reused
        std::int32_t legsLeft = 0;       // passes (or ping-pong legs) after the current one; < 0: endless
        double duration = 0;
        double passed = 0;  // into the current pass
        std::uint64_t firstUpdate = 0;
        ObjectId target;
        // The one object a step resolves: the component driven through an interface when there is
        // one, else the target's transform (both die with the target; a transform that a
        // replacement took the place of is looked up again through the target), else none.
        ObjectId life;
        bool lifeIsTransform = false;
        glm::vec4 from{0};
        glm::vec4 to{0};
        glm::quat baseRotation{1, 0, 0, 0};
        double delayLeft = 0;
        double carryScaled = 0;  // time credited to the first step, by the clock the tween will use
        double carryUnscaled = 0;
        IColorTarget* color = nullptr;
        IFillTarget* fill = nullptr;
        IAnchoredTarget* anchored = nullptr;
        glm::vec3 axis{0, 1, 0};
        Link prev, next;  // neighbours in a sequence
        Link sequence;
        std::uint32_t nextFree = kNone;
    };

    struct Callbacks {
        std::function<void()> onStart;
        std::function<void(float)> onUpdateFloat;
        std::function<void(glm::vec2)> onUpdateVec2;
        std::function<void(glm::vec3)> onUpdateVec3;
        std::vector<std::function<void()>> onComplete;
        AnimationCurve curve;
    };

    struct SequenceSlot {
        std::uint64_t id = 0;
        Link tail;
        bool appended = false;
        std::uint32_t nextFree = kNone;
    };

    struct Entry {
        std::uint64_t id;
        std::uint32_t slot;
    };

    void EnsureInit();
    static void SetState(Slot& s, SlotState state) {
        s.state = state;
        s.hold = static_cast<std::uint8_t>((s.hold & ~kHoldInactive) |
                                           (state == SlotState::Active ? 0 : kHoldInactive));
    }
    static bool IsLive(const Slot& s) {
        return s.state == SlotState::Active || s.state == SlotState::Waiting;
    }
    Slot* Live(TweenDescriptor d);
    bool LiveLink(Link link) const;
    Slot* Writable(TweenDescriptor d, Running callback, std::string_view what);
    bool TargetAlive(Slot& s, Transform*& t) const;
    [[gnu::noinline]] static Object* Relink(Slot& s);
    bool BindInterface(Slot& s, const TweenRequest& request);
    template <class F>
    void SetUpdate(TweenDescriptor d, UpdateKind kind, F callback, F Callbacks::*field);
    void CancelSlot(std::uint32_t index, bool callOnComplete);

    void Step(std::uint32_t index, double frameDt);
    // The first steps of a tween: the carry of the frame it started in, its delay, its start. False
    // when it does not go on this frame.
    [[gnu::noinline]] bool FirstSteps(std::uint32_t index, Transform* t, double& dt);
    // A pass that reached its end: the next pass or leg, or the end of the tween.
    [[gnu::noinline]] void EndPass(std::uint32_t index, double frameDt);
    // The tween in this slot is still the one with `id`, running (a callback may have ended it).
    bool StillRunning(std::uint32_t index, std::uint64_t id);
    [[gnu::noinline]] bool StillRunningAfterChange(std::uint32_t index, std::uint64_t id);
    void Begin(Slot& s, Transform* t);
    static glm::vec4 StartValue(const Slot& s, Transform* t);
    static void PrepareRotation(Slot& s);
    glm::vec4 Apply(std::uint32_t index, Transform* t, float progress);
    // Calls the on-update; false when the tween does not go on.
    [[gnu::noinline]] bool CallOnUpdate(std::uint32_t index, glm::vec4 value);
    // Ends a live tween: optionally runs its completions, then hands on to its sequence.
    void End(std::uint32_t index, bool runCompletions, double carryFraction);
    void RunCompletions(std::uint32_t index, double carryFraction);
    // Hands on to the next element, splices a waiting one out, and ends the sequence with its tail.
    void LeaveSequence(std::uint32_t index, bool wasWaiting, double carryFraction);
    void Release(std::uint32_t index);
    void ReleaseIfIdle(std::uint32_t index);
    template <class F>
    void Invoke(std::uint32_t index, Running callback, std::string_view what, F&& call);

    SequenceSlot* LiveSequence(TweenSequence q);
    void FreeSequence(std::uint32_t index);
    void DropEmptySequences();
    void Compact();

    std::vector<Slot> slots_;
    std::vector<Callbacks> callbacks_;
    std::vector<SequenceSlot> sequences_;
    std::vector<Entry> active_;  // started tweens in start order; stale entries are skipped, then dropped
    std::vector<Link> newSequences_;  // sequences started since the last update, dropped when still empty
    std::uint32_t freeSlot_ = kNone;
    std::uint32_t freeSequence_ = kNone;
    std::uint64_t nextId_ = 1;
    std::uint64_t updateSerial_ = 0;
    double scaledDt_ = 0;  // of the frame being stepped
    double unscaledDt_ = 0;
    double carryFraction_ = 0;  // of the frame, left by the tween whose completions are running
    bool dirty_ = false;        // some tween ended since the last compaction
};

// The rotation `Transform::EulerToQuat` gives, computed without a matrix.
glm::quat TweenEulerToQuat(glm::vec3 degrees);

// The current runtime's engine.
TweenEngine& CurrentTweenEngine();

}  // namespace engine
