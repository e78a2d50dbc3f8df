/*
 * Runs time-based changes of transforms, colours, fills and plain values from fixed pools, stepped
 * once per frame. A start checks its request, takes a slot from a free list and adds an entry to
 * the active list; each update walks that list, advances the slot's clock, writes the eased value
 * and runs callbacks. A tween that ends runs its completions, wakes its successor in a sequence
 * and then gives its slot back. Handles, links and list entries pair a slot index with an id, so
 * leftovers of an earlier tween are recognised. Callbacks may start, change or cancel tweens,
 * which is why the order of ending, releasing and compacting matters.
 */
#include "engine/tween/tween_engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Slack in seconds for the end-of-pass and end-of-delay tests: summed frame times can land a hair
// short of the exact decimal, which would cost one more frame.
constexpr double kEpsilon = 1e-9;

// The decimal the author wrote: 0.2f is 0.200000003 in binary, which stepped at 1/60 s would end a
// frame late.
double SecondsFromFloat(float seconds) {
    // The shortest text that reads back as the same float is parsed again as a double, so 0.2f
    // becomes "0.2" and then the double nearest 0.2. If the formatting fails, the plainly widened
    // float is returned.
    char text[32];
    double value = seconds;
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, value);
    return value;
}

// NaN, infinities and negative numbers are logged and become 0. A duration of 0 is valid: the pass
// then ends in its first step with progress 1, and the division by the duration is not reached.
double CheckedSeconds(float seconds, std::string_view what, std::string_view field) {
    if (std::isfinite(seconds) && seconds >= 0) return SecondsFromFloat(seconds);
    Debug::LogError(fmt::format("{}: {} {} is not a valid number of seconds; using 0", what, field, seconds));
    return 0;
}

// The glm constructor takes w first. For 90 degrees h is 45 degrees, which gives w and z of about
// 0.707.
glm::quat ZQuat(float degrees) {
    const float h = glm::radians(degrees) * 0.5f;
    return {std::cos(h), 0, 0, std::sin(h)};
}

// A range test on the enum's order: a new kind that drives an object must be declared between Move
// and AnchoredY, or a null target would get past the check in Start.
bool NeedsTarget(TweenKind kind) {
    return kind >= TweenKind::Move && kind <= TweenKind::AnchoredY;
}

// These overloads pad each value to four components, so that one from/to pair serves every kind. A
// scalar travels in x, and that is where Apply reads it back.
glm::vec4 Vec(float x) {
    return {x, 0, 0, 0};
}
glm::vec4 Vec(glm::vec2 v) {
    return {v, 0, 0};
}
glm::vec4 Vec(glm::vec3 v) {
    return {v, 0};
}
glm::vec4 Vec(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Rotation tweens convert angles every step; the half-angle product is several times cheaper than
// going through a matrix, and composes in the transform's order (Y, then X, then Z).
glm::quat TweenEulerToQuat(glm::vec3 degrees) {
    const glm::vec3 h = glm::radians(degrees) * 0.5f;
    const glm::quat y(std::cos(h.y), 0, std::sin(h.y), 0);
    const glm::quat x(std::cos(h.x), std::sin(h.x), 0, 0);
    return y * x * ZQuat(degrees.z);
}

namespace {

// Works on a copy. Single-axis kinds pass in the current vector on each step, so whatever else
// moves the other axes in the meantime is kept.
glm::vec3 WithAxis(glm::vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}
glm::vec2 WithAxis(glm::vec2 v, int axis, float value) {
    v[axis] = value;
    return v;
}

}  // namespace

TweenEngine& CurrentTweenEngine() {
    return StaticState<TweenEngine>();
}

// The hook captures this, so the engine has to stay at its address while the hook can run; the
// header deletes copying.
TweenEngine::TweenEngine() {
    Runtime::Current().AddHook(Phase::Update, [this] { Update(); });
}

// Rebuilding is refused while any slot or sequence is in use, since descriptors and links hold
// indices and running steps hold references into the pools. A tween whose callback is on the stack
// counts too, as its slot is not Free yet. The id counter runs on across a rebuild, so older
// descriptors match nothing in the new pool.
void TweenEngine::Init(int maxTweens, int maxSequences) {
    const bool busy =
        std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.state != SlotState::Free; }) ||
        std::any_of(sequences_.begin(), sequences_.end(), [](const SequenceSlot& q) { return q.id != 0; });
    if (busy) {
        Debug::LogError("Tween::Init: tweens are running; the pools keep their size");
        return;
    }
    // Zero tweens is rejected because an empty slot pool is how EnsureInit and Update recognise an
    // engine that is not set up. Zero sequences is allowed and leaves that free list empty.
    if (maxTweens < 1) {
        Debug::LogError(fmt::format("Tween::Init: {} tweens is not a valid capacity; using {}", maxTweens,
                                    kDefaultTweens));
        maxTweens = kDefaultTweens;
    }
    if (maxSequences < 0) {
        Debug::LogError(fmt::format("Tween::Init: {} sequences is not a valid capacity; using {}",
                                    maxSequences, kDefaultSequences));
        maxSequences = kDefaultSequences;
    }
    const auto tweens = static_cast<std::uint32_t>(maxTweens);
    const auto sequences = static_cast<std::uint32_t>(maxSequences);
    slots_.assign(tweens, Slot{});
    callbacks_.clear();
    callbacks_.resize(tweens);
    // Threads the free list through the slots in index order: with three slots, 0 points to 1, 1
    // to 2, and 2 to kNone.
    for (std::uint32_t i = 0; i < tweens; ++i) slots_[i].nextFree = i + 1 < tweens ? i + 1 : kNone;
    freeSlot_ = 0;
    sequences_.assign(sequences, SequenceSlot{});
    for (std::uint32_t i = 0; i < sequences; ++i) sequences_[i].nextFree = i + 1 < sequences ? i + 1 : kNone;
    freeSequence_ = sequences > 0 ? 0 : kNone;
    // Room for every tween twice over: cancelled entries linger until the next update drops them.
    active_.clear();
    active_.reserve(2 * static_cast<std::size_t>(tweens));
    newSequences_.clear();
    newSequences_.reserve(sequences);
}

void TweenEngine::EnsureInit() {
    if (slots_.empty()) Init(kDefaultTweens, kDefaultSequences);
}

// Each check comes before a slot is taken, so a refused start leaves the pool as it was and
// returns an empty descriptor, on which later calls do nothing.
TweenDescriptor TweenEngine::Start(const TweenRequest& request) {
    EnsureInit();
    if (NeedsTarget(request.kind) && request.target == nullptr) {
        Debug::LogError(fmt::format("{}: no target object; the tween is not started", request.what));
        return {};
    }
    // Written as a negated comparison so that an axis containing NaN is refused as well.
    if (request.kind == TweenKind::RotateAround && !(glm::length(request.axis) > 1e-6f)) {
        Debug::LogError(fmt::format("{}: the axis has no direction; the tween is not started", request.what));
        return {};
    }
    if (freeSlot_ == kNone) {
        Debug::LogError(
            fmt::format("Tween pool is full ({} tweens): {} is not started", slots_.size(), request.what));
        return {};
    }
    // Binding fills a local slot first: if the component is missing, the free list has not been
    // touched.
    Slot fresh;
    if (!BindInterface(fresh, request)) return {};
    const std::uint32_t index = freeSlot_;
    Slot& s = slots_[index];
    // The next free index must be read before the assignment below overwrites nextFree.
    freeSlot_ = s.nextFree;
    s = fresh;
    // Ids come from one counter shared with sequences that starts at 1, leaving 0 to mean no
    // tween. A reused slot gets a new id, which is what makes old descriptors fail in Live.
    s.id = nextId_++;
    SetState(s, SlotState::Active);
    s.hold |= kHoldFresh | kHoldFirstSteps;
    s.kind = request.kind;
    s.duration = CheckedSeconds(request.time, request.what, "duration");
    // The first step belongs to the next update. A tween started by a callback during update 7
    // gets 8, and so does one started between updates 7 and 8.
    s.firstUpdate = updateSerial_ + 1;
    // The fraction is nonzero while completions of a tween that overshot its end are running. If
    // half of a 0.04 s frame was left over, a tween started there is credited 0.02 s and a chain
    // does not drift. Both clocks are stored because SetIgnoreTimeScale can still be called after
    // the start.
    s.carryScaled = carryFraction_ * scaledDt_;
    s.carryUnscaled = carryFraction_ * unscaledDt_;
    if (request.target) {
        s.target = request.target->GetInstanceID();
        // No component id was recorded, so the transform stands for the target's lifetime. Value
        // tweens and delays given a target take this path too and end with it.
        if (!s.life.valid()) {
            s.life = request.target->transform()->GetInstanceID();
            s.lifeIsTransform = true;
        }
    }
    s.from = request.from;
    s.to = request.to;
    s.fromGiven = request.fromGiven;
    s.axis = glm::normalize(request.axis);
    // The entry stays in place if the tween is later put into a sequence; while it waits, its hold
    // bits make the update pass it by.
    active_.push_back({s.id, index});
    return {s.id, index};
}

// Looks up the component that the kind drives and keeps its interface pointer. The target is known
// to be non-null for these kinds, because NeedsTarget covers them.
bool TweenEngine::BindInterface(Slot& s, const TweenRequest& request) {
    auto bind = [&](auto* found, auto*& field, const char* kindName) {
        if (!found) {
            Debug::LogError(fmt::format("{}: {} has no {} component; the tween is not started", request.what,
                                        request.target->name(), kindName));
            return false;
        }
        field = found;
        // An interface that is not also an Object leaves life unset, and Start then falls back to
        // the transform.
        if (auto* object = dynamic_cast<Object*>(found)) s.life = object->GetInstanceID();
        return true;
    };
    switch (request.kind) {
        case TweenKind::Alpha:
        case TweenKind::Tint:
            return bind(request.target->GetComponent<IColorTarget>(), s.color, "colour target");
        case TweenKind::FillAmount:
            return bind(request.target->GetComponent<IFillTarget>(), s.fill, "fill target");
        case TweenKind::AnchoredPosition:
        case TweenKind::AnchoredX:
        case TweenKind::AnchoredY:
            return bind(request.target->GetComponent<IAnchoredTarget>(), s.anchored, "anchored target");
        default:
            return true;
    }
}

// ---- descriptor operations ----

TweenEngine::Slot* TweenEngine::Live(TweenDescriptor d) {
    // A tween that is running its final completions is Dead although its id still matches, so
    // descriptor calls made from there do nothing.
    if (d.id_ == 0 || d.slot_ >= slots_.size()) return nullptr;
    Slot& s = slots_[d.slot_];
    return s.id == d.id_ && IsLive(s) ? &s : nullptr;
}

// Links are made from live slots inside the engine, so a slot other than kNone needs no range
// check; comparing ids detects a neighbour that has ended and whose slot was reused.
bool TweenEngine::LiveLink(Link link) const {
    return link.slot != kNone && slots_[link.slot].id == link.id && IsLive(slots_[link.slot]);
}

TweenEngine::Slot* TweenEngine::Writable(TweenDescriptor d, Running callback, std::string_view what) {
    Slot* s = Live(d);
    // Assigning to a std::function that is executing would destroy the callable under its own
    // feet, so the setter refuses while that callback's bit is set.
    if (s && (s->running & callback)) {
        Debug::LogError(
            fmt::format("{}: a tween's callback cannot be replaced while it runs; ignored", what));
        return nullptr;
    }
    return s;
}

void TweenEngine::SetEase(TweenDescriptor d, Ease ease) {
    if (Slot* s = Live(d)) {
        s->ease = ease;
        s->useCurve = false;
    }
}

void TweenEngine::SetEase(TweenDescriptor d, const AnimationCurve& curve) {
    Slot* s = Live(d);
    if (!s) return;
    if (curve.empty()) {
        Debug::LogError("TweenDescriptor::SetEase: the curve has no keys; the ease is unchanged");
        return;
    }
    // The curve lives beside the callbacks to keep the slot small. It may stay there after the
    // tween ends; useCurve decides whether it is read.
    callbacks_[d.slot_].curve = curve;
    s->useCurve = true;
}

void TweenEngine::SetDelay(TweenDescriptor d, float seconds) {
    Slot* s = Live(d);
    // Replaces what is left of the delay instead of adding to it: 0.4 s into a 1 s delay, setting
    // 1 again waits one more full second. After the start it has no effect.
    if (s && !s->started) s->delayLeft = CheckedSeconds(seconds, "TweenDescriptor::SetDelay", "delay");
}

void TweenEngine::SetDuration(TweenDescriptor d, float seconds) {
    // The time already passed is kept, so progress jumps: 0.5 s into a 1 s tween, a new duration
    // of 2 s takes it from 50% back to 25%.
    if (Slot* s = Live(d)) s->duration = CheckedSeconds(seconds, "TweenDescriptor::SetDuration", "duration");
}

void TweenEngine::SetIgnoreTimeScale(TweenDescriptor d, bool ignore) {
    if (Slot* s = Live(d)) s->ignoreTimeScale = ignore;
}

void TweenEngine::SetLoop(TweenDescriptor d, bool pingPong, int count) {
    Slot* s = Live(d);
    if (!s) return;
    // A count of 0 is treated as 1, and a negative count loops endlessly.
    if (count == 0) count = 1;
    s->pingPong = pingPong;
    // A ping-pong repetition is two legs, and legsLeft excludes the current one: a count of 3
    // gives 2 for a plain loop and 5 for ping-pong. The product is computed in 64 bits because
    // doubling a large count would overflow an int; the result is capped at INT_MAX.
    const long long legs = pingPong ? 2LL * count : count;
    s->legsLeft = count < 0 ? -1 : static_cast<std::int32_t>(std::min<long long>(legs - 1, INT_MAX));
}

void TweenEngine::SetOnStart(TweenDescriptor d, std::function<void()> callback) {
    if (Slot* s = Writable(d, kRunningStart, "TweenDescriptor::SetOnStart")) {
        // Tested before the move below, which leaves the parameter in an unspecified state.
        s->hasOnStart = static_cast<bool>(callback);
        callbacks_[d.slot_].onStart = std::move(callback);
    }
}

template <class F>
void TweenEngine::SetUpdate(TweenDescriptor d, UpdateKind kind, F callback, F Callbacks::*field) {
    Slot* s = Writable(d, kRunningUpdate, "TweenDescriptor::SetOnUpdate");
    if (!s) return;
    Callbacks& c = callbacks_[d.slot_];
    // A tween has one on-update, whatever its argument type. All three are cleared so that the new
    // one replaces a handler of another type, and an empty callback removes it.
    c.onUpdateFloat = nullptr;
    c.onUpdateVec2 = nullptr;
    c.onUpdateVec3 = nullptr;
    s->onUpdate = callback ? kind : UpdateKind::None;
    c.*field = std::move(callback);
}

void TweenEngine::SetOnUpdate(TweenDescriptor d, std::function<void(float)> callback) {
    SetUpdate(d, UpdateKind::Float, std::move(callback), &Callbacks::onUpdateFloat);
}
void TweenEngine::SetOnUpdate(TweenDescriptor d, std::function<void(glm::vec2)> callback) {
    SetUpdate(d, UpdateKind::Vec2, std::move(callback), &Callbacks::onUpdateVec2);
}
void TweenEngine::SetOnUpdate(TweenDescriptor d, std::function<void(glm::vec3)> callback) {
    SetUpdate(d, UpdateKind::Vec3, std::move(callback), &Callbacks::onUpdateVec3);
}

void TweenEngine::SetOnComplete(TweenDescriptor d, std::function<void()> callback, bool append) {
    const auto what = append ? "TweenDescriptor::AddOnComplete" : "TweenDescriptor::SetOnComplete";
    // The refusal matters for endless loops, whose completions run while the tween is still live.
    if (!Writable(d, kRunningComplete, what)) return;
    auto& list = callbacks_[d.slot_].onComplete;
    if (!append) list.clear();
    if (callback) list.push_back(std::move(callback));
}

void TweenEngine::SetFromTo(TweenDescriptor d, glm::vec3 from, glm::vec3 to) {
    if (Slot* s = Live(d)) {
        // Both ends get the w of the old end value, so the fourth component stays constant while
        // x, y and z move.
        s->from = glm::vec4(from, s->to.w);
        s->to = glm::vec4(to, s->to.w);
        s->fromGiven = true;
        // The rotation shortcuts are derived from both ends, so they must be worked out again
        // here. Before the start, Begin does that.
        if (s->started) PrepareRotation(*s);
    }
}

void TweenEngine::SetPaused(TweenDescriptor d, bool paused) {
    if (Slot* s = Live(d)) {
        // Pausing is a bit of its own, and SetState leaves it alone. An element paused while it
        // waits in a sequence is therefore still paused when its turn comes, and the sequence
        // holds there until it is resumed.
        s->hold = static_cast<std::uint8_t>(paused ? s->hold | kHoldPaused : s->hold & ~kHoldPaused);
    }
}

// ---- cancelling and queries ----

[[gnu::always_inline]] inline bool TweenEngine::TargetAlive(Slot& s, Transform*& t) const {
    // A tween with no object behind it cannot lose one. The transform stays null here and for
    // component-driven kinds, which go through their interface pointers instead.
    if (!s.life.valid()) return true;
    Object* object = ResolveObject(s.life);
    if (!object) [[unlikely]] {
        object = Relink(s);
        if (!object) return false;
    }
    t = s.lifeIsTransform ? static_cast<Transform*>(object) : nullptr;
    return true;
}

Object* TweenEngine::Relink(Slot& s) {
    // A lost component ends the tween; a lost transform is looked up once more through the game
    // object.
    if (!s.lifeIsTransform) return nullptr;
    auto* go = static_cast<GameObject*>(ResolveObject(s.target));
    if (!go) return nullptr;
    Transform* t = go->transform();  // a replacement (a rect transform, say) of the one it started on
    s.life = t->GetInstanceID();
    return t;
}

void TweenEngine::CancelSlot(std::uint32_t index, bool callOnComplete) {
    Transform* t = nullptr;
    // A tween whose target is gone has ended already, silently, whatever the caller asks for.
    const bool alive = TargetAlive(slots_[index], t);
    End(index, callOnComplete && alive, 0);
}

void TweenEngine::Cancel(GameObject* target, TweenDescriptor d, bool callOnComplete) {
    Slot* s = Live(d);
    if (!s) return;
    Transform* t = nullptr;
    // A null target matches a tween that was started without one. When the tween's own target is
    // gone the comparison is skipped, and the tween is simply ended without completions.
    if (TargetAlive(*s, t) && s->target != (target ? target->GetInstanceID() : ObjectId{})) {
        Debug::LogWarning(fmt::format("Tween::Cancel: tween {} does not run on {}; it goes on", d.id_,
                                      target ? target->name() : std::string("no target")));
        return;
    }
    CancelSlot(d.slot_, callOnComplete);
}

void TweenEngine::CancelAll(GameObject* target, bool callOnComplete) {
    if (!target) {
        Debug::LogError("Tween::CancelAll: no target object");
        return;
    }
    const ObjectId id = target->GetInstanceID();
    // Tweens started by the completions land past `n` and run on.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Entries are copied and reached by index because a completion can start a tween, and the
        // growing list may then move. Cancelling one element can wake the next element of its
        // sequence, which is still live and is cancelled in its turn if it has the same target.
        const Entry e = active_[i];
        const Slot& s = slots_[e.slot];
        if (s.id == e.id && IsLive(s) && s.target == id) CancelSlot(e.slot, callOnComplete);
    }
}

// Delayed, paused and waiting tweens count as tweening; one that is running its final completions
// does not.
bool TweenEngine::IsTweening(GameObject* target) const {
    if (!target) return false;
    const ObjectId id = target->GetInstanceID();
    return std::any_of(active_.begin(), active_.end(), [&](const Entry& e) {
        const Slot& s = slots_[e.slot];
        return s.id == e.id && IsLive(s) && s.target == id;
    });
}

// ---- the frame step ----

void TweenEngine::Update() {
    if (slots_.empty()) return;
    ++updateSerial_;
    const TimeState& time = Runtime::Current().time();
    scaledDt_ = time.deltaTime;
    unscaledDt_ = time.unscaledDeltaTime;
    // Only tweens started before this update step in it; the ones its callbacks start wait for the next.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = active_[i];
        Slot& s = slots_[e.slot];
        // The slot was released, and perhaps reused, since this entry was added.
        if (s.id != e.id) continue;
        if (s.hold & ~kHoldFirstSteps) [[unlikely]] {
            // Passes a slot whose sole obstacle is kHoldFresh, once its first update has come. A
            // new tween holds 4 and 8, which masks to 4 and may go on; a new paused one masks to 6
            // and is skipped.
            if ((s.hold & ~kHoldFirstSteps) != kHoldFresh || s.firstUpdate > updateSerial_) continue;
            s.hold &= ~kHoldFresh;
        }
        Step(e.slot, s.ignoreTimeScale ? unscaledDt_ : scaledDt_);
    }
    // Erasing waits until the loop is done, because callbacks cancel tweens while the loop still
    // relies on its indices.
    if (dirty_) Compact();
    if (!newSequences_.empty()) DropEmptySequences();
}

// The step of every running tween, each frame: its rare parts (the first step, a pass that ends)
// are out of line, so that the common one is a short path inlined into the frame's loop.
[[gnu::always_inline]] inline void TweenEngine::Step(std::uint32_t index, double frameDt) {
    Slot& s = slots_[index];  // the pool never moves while tweens live
    Transform* t = nullptr;
    if (!TargetAlive(s, t)) {
        End(index, false, 0);
        return;
    }
    double dt = frameDt;
    if (s.hold & kHoldFirstSteps) [[unlikely]] {
        // The flag stays set when this returns false, so the next frame comes here again, be it
        // for the rest of the delay or after on-start paused the tween.
        if (!FirstSteps(index, t, dt)) return;
        s.hold &= ~kHoldFirstSteps;  // stepped and started
    }
    s.passed += dt;
    const bool passEnded = s.passed >= s.duration - kEpsilon;
    float progress = passEnded ? 1.0f : static_cast<float>(s.passed / s.duration);
    // Mirrored before easing, so the return leg retraces the outward curve in reverse.
    if (s.backward) progress = 1 - progress;
    const glm::vec4 value = Apply(index, t, progress);
    if (s.onUpdate != UpdateKind::None) {
        if (!CallOnUpdate(index, value)) return;
        if (s.passed < s.duration - kEpsilon) return;  // also when on-update lengthened the tween
    } else if (!passEnded) {
        return;
    }
    EndPass(index, frameDt);
}

inline bool TweenEngine::StillRunning(std::uint32_t index, std::uint64_t id) {
    const Slot& s = slots_[index];
    // During the first step kHoldFirstSteps is still set, so the check after on-start takes the
    // longer route.
    return (s.hold == 0 && s.id == id) || StillRunningAfterChange(index, id);  // hold 0: active, not paused
}

bool TweenEngine::StillRunningAfterChange(std::uint32_t index, std::uint64_t id) {
    // If the callback cancelled its own tween, End could not free the slot while that callback was
    // on the stack. Without this call the slot would be lost to the pool.
    ReleaseIfIdle(index);
    const Slot& s = slots_[index];
    return s.id == id && s.state == SlotState::Active && !(s.hold & kHoldPaused);
}

bool TweenEngine::FirstSteps(std::uint32_t index, Transform* t, double& dt) {
    Slot& s = slots_[index];
    const std::uint64_t id = s.id;
    if (!s.stepped) {
        // The credit is applied once, by whichever clock the tween uses by now. From here on,
        // Append refuses the tween.
        dt += s.ignoreTimeScale ? s.carryUnscaled : s.carryScaled;
        s.stepped = true;
    }
    if (!s.started) {
        s.delayLeft -= dt;
        if (s.delayLeft > kEpsilon) return false;
        // Time beyond the delay goes into the tween. With a 0.05 s delay and 0.04 s frames, 0.01 s
        // is left after the first frame, and the second hands on 0.03 s. The maximum covers a
        // remainder just above 0 that the tolerance let through.
        dt = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0;
        // The start value is read after the delay, so the tween sets out from where the target is
        // then. It precedes on-start so that SetFromTo called there has the last word.
        Begin(s, t);
        if (s.hasOnStart) {
            Invoke(index, kRunningStart, "tween on-start", [&] { callbacks_[index].onStart(); });
            if (!StillRunning(index, id)) return false;
        }
    }
    return true;
}

void TweenEngine::EndPass(std::uint32_t index, double frameDt) {
    Slot& s = slots_[index];
    const double leftover = std::max(0.0, s.passed - s.duration);
    // The overshoot is kept as a share of the frame so a successor can convert it to either clock.
    // With a duration of 0.1 and 0.04 s frames, the third step reaches 0.12 and leaves 0.02, which
    // is half a frame. The share is capped at 1, and a frame of no length gives 0.
    const double carryFraction = frameDt > 0 ? std::min(leftover, frameDt) / frameDt : 0;
    if (s.legsLeft == 0) {
        End(index, true, carryFraction);
        return;
    }
    if (s.legsLeft > 0) --s.legsLeft;
    // At most one pass ends per frame. An overshoot longer than a whole pass is cut to one pass,
    // which then ends on the next step, and the rest is dropped.
    s.passed = std::min(leftover, s.duration);
    // Must be read before the direction flips below: a ping-pong repetition is over when the
    // return leg ends.
    const bool repetitionEnded = !s.pingPong || s.backward;
    if (s.pingPong) s.backward = !s.backward;
    // Endless tweens run their completions after each repetition, since they have no last one;
    // counted loops run them once, in End.
    if (s.legsLeft < 0 && repetitionEnded) {
        RunCompletions(index, carryFraction);
        ReleaseIfIdle(index);
    }
}

void TweenEngine::Begin(Slot& s, Transform* t) {
    s.started = true;
    // Kept as the fixed base for each step, so the angle is applied to the starting rotation and
    // errors do not build up.
    if (s.kind == TweenKind::RotateAround) s.baseRotation = t->localRotation();
    if (!s.fromGiven) s.from = StartValue(s, t);
    PrepareRotation(s);
}

void TweenEngine::PrepareRotation(Slot& s) {
    // A turn about z alone (wheels, dials, UI) keeps its x and y part and pays for one angle per step.
    if (s.kind != TweenKind::RotateLocal) return;
    s.turnsAboutZOnly = s.from.x == s.to.x && s.from.y == s.to.y;
    // In the y * x * z product the z turn is the last factor, so a fixed y * x part times the
    // current z turn equals the full conversion.
    if (s.turnsAboutZOnly) s.baseRotation = TweenEulerToQuat({s.from.x, s.from.y, 0});
    // With no x and y part the base is the identity, and the step is the z turn alone.
    s.turnsFromIdentity = s.turnsAboutZOnly && s.from.x == 0 && s.from.y == 0;
}

// One-axis kinds find their component by distance from the X member of their group, MoveY minus
// MoveX being 1. The X, Y and Z members must stay adjacent and in that order in the enum.
glm::vec4 TweenEngine::StartValue(const Slot& s, Transform* t) {
    switch (s.kind) {
        case TweenKind::Move:
            return Vec(t->position());
        case TweenKind::MoveLocal:
            return Vec(t->localPosition());
        case TweenKind::MoveX:
        case TweenKind::MoveY:
        case TweenKind::MoveZ:
            return Vec(t->position()[static_cast<int>(s.kind) - static_cast<int>(TweenKind::MoveX)]);
        case TweenKind::MoveLocalX:
        case TweenKind::MoveLocalY:
        case TweenKind::MoveLocalZ:
            return Vec(
                t->localPosition()[static_cast<int>(s.kind) - static_cast<int>(TweenKind::MoveLocalX)]);
        case TweenKind::Scale:
            return Vec(t->localScale());
        case TweenKind::ScaleX:
        case TweenKind::ScaleY:
        case TweenKind::ScaleZ:
            return Vec(t->localScale()[static_cast<int>(s.kind) - static_cast<int>(TweenKind::ScaleX)]);
        case TweenKind::RotateLocal:
            // Angles are blended as plain numbers with no search for the shorter way: from 350 to
            // 10 the turn runs back through 180.
            return Vec(t->localEulerAngles());
        case TweenKind::Alpha:
            return Vec(s.color->GetTweenColor().a);
        case TweenKind::Tint:
            return Vec(s.color->GetTweenColor());
        case TweenKind::FillAmount:
            return Vec(s.fill->GetFillAmount());
        case TweenKind::AnchoredPosition:
            return Vec(s.anchored->GetAnchoredPosition());
        case TweenKind::AnchoredX:
            return Vec(s.anchored->GetAnchoredPosition().x);
        case TweenKind::AnchoredY:
            return Vec(s.anchored->GetAnchoredPosition().y);
        default:
            return s.from;  // value tweens come with their start; rotate-around and delays start at 0
    }
}

[[gnu::always_inline]] inline glm::vec4 TweenEngine::Apply(std::uint32_t index, Transform* t,
                                                           float progress) {
    const Slot& s = slots_[index];
    float eased;
    if (s.useCurve) [[unlikely]]
        eased = callbacks_[index].curve.Evaluate(progress);
    else if (s.ease == Ease::Linear)
        eased = progress;  // the default ease, without the call (progress is within 0..1 here)
    else
        eased = EvaluateEase(s.ease, progress);
    // An eased value outside 0..1 is extrapolated, so a curve that overshoots carries the target
    // past the end value.
    const glm::vec4 v = glm::mix(s.from, s.to, eased);  // exact at both ends
    switch (s.kind) {
        case TweenKind::Move:
            t->SetPosition(v);
            break;
        case TweenKind::MoveLocal:
            t->SetLocalPosition(v);
            break;
        case TweenKind::MoveX:
        case TweenKind::MoveY:
        case TweenKind::MoveZ:
            t->SetPosition(
                WithAxis(t->position(), static_cast<int>(s.kind) - static_cast<int>(TweenKind::MoveX), v.x));
            break;
        case TweenKind::MoveLocalX:
        case TweenKind::MoveLocalY:
        case TweenKind::MoveLocalZ:
            t->SetLocalPosition(WithAxis(
                t->localPosition(), static_cast<int>(s.kind) - static_cast<int>(TweenKind::MoveLocalX), v.x));
            break;
        case TweenKind::Scale:
            t->SetLocalScale(v);
            break;
        case TweenKind::ScaleX:
        case TweenKind::ScaleY:
        case TweenKind::ScaleZ:
            t->SetLocalScale(WithAxis(t->localScale(),
                                      static_cast<int>(s.kind) - static_cast<int>(TweenKind::ScaleX), v.x));
            break;
        case TweenKind::RotateLocal:
            if (s.turnsFromIdentity) {
                t->SetLocalRotation(ZQuat(v.z));
            } else {
                t->SetLocalRotation(s.turnsAboutZOnly ? s.baseRotation * ZQuat(v.z) : TweenEulerToQuat(v));
            }
            break;
        case TweenKind::RotateAround:
            t->SetLocalRotation(s.baseRotation * glm::angleAxis(glm::radians(v.x), s.axis));
            break;
        case TweenKind::Alpha: {
            // The colour is read again each step so that changes to red, green and blue made
            // elsewhere survive.
            Color c = s.color->GetTweenColor();
            c.a = v.x;
            s.color->SetTweenColor(c);
            break;
        }
        case TweenKind::Tint:
            s.color->SetTweenColor({v.x, v.y, v.z, v.w});
            break;
        case TweenKind::FillAmount:
            s.fill->SetFillAmount(v.x);
            break;
        case TweenKind::AnchoredPosition:
            s.anchored->SetAnchoredPosition(v);
            break;
        case TweenKind::AnchoredX:
        case TweenKind::AnchoredY:
            s.anchored->SetAnchoredPosition(
                WithAxis(s.anchored->GetAnchoredPosition(),
                         static_cast<int>(s.kind) - static_cast<int>(TweenKind::AnchoredX), v.x));
            break;
        default:
            break;  // value tweens and delays write nothing
    }
    // Returned for the on-update callback. A float handler gets x, which for a whole-vector kind
    // is just its first component.
    return v;
}

bool TweenEngine::CallOnUpdate(std::uint32_t index, glm::vec4 value) {
    // Remembered because the callback may end the tween, and releasing the slot resets its id.
    const std::uint64_t id = slots_[index].id;
    const UpdateKind kind = slots_[index].onUpdate;
    Callbacks& c = callbacks_[index];
    Invoke(index, kRunningUpdate, "tween on-update", [&] {
        if (kind == UpdateKind::Float)
            c.onUpdateFloat(value.x);
        else if (kind == UpdateKind::Vec2)
            c.onUpdateVec2(glm::vec2(value));
        else
            c.onUpdateVec3(glm::vec3(value));
    });
    return StillRunning(index, id);
}

template <class F>
void TweenEngine::Invoke(std::uint32_t index, Running callback, std::string_view what, F&& call) {
    Slot& s = slots_[index];
    // Callbacks of one slot can nest, for example when an on-update cancels its own tween with
    // completions: the bits go from 2 to 6 and back to 2. The busy count keeps the slot from being
    // released until the outermost call is back.
    const std::uint8_t before = s.running;
    ++s.busy;
    s.running |= callback;
    Guarded(what, call);
    s.running = before;
    --s.busy;
}

// ---- ending ----

void TweenEngine::End(std::uint32_t index, bool runCompletions, double carryFraction) {
    Slot& s = slots_[index];
    // Has to be read before the state changes, because LeaveSequence treats an element that never
    // got its turn differently.
    const bool wasWaiting = s.state == SlotState::Waiting;
    SetState(s, SlotState::Dead);  // from here on it is not tweening and cannot be cancelled again
    dirty_ = true;
    // Completions come before the hand-over. A tween they append to this sequence finds no live
    // tail if this was the last element, so it runs at once and becomes the new tail, which keeps
    // the sequence alive.
    if (runCompletions) RunCompletions(index, carryFraction);
    LeaveSequence(index, wasWaiting, carryFraction);
    ReleaseIfIdle(index);
}

void TweenEngine::RunCompletions(std::uint32_t index, double carryFraction) {
    // Saved and restored because a completion may cancel another tween, whose completions run
    // inside this one with a fraction of their own.
    const double outer = carryFraction_;
    carryFraction_ = carryFraction;
    Invoke(index, kRunningComplete, "tween on-complete", [&] {
        // The list cannot change under us: on-complete setters refuse while it runs.
        for (auto& callback : callbacks_[index].onComplete) Guarded("tween on-complete", callback);
    });
    carryFraction_ = outer;
}

void TweenEngine::LeaveSequence(std::uint32_t index, bool wasWaiting, double carryFraction) {
    Slot& s = slots_[index];
    // With elements A, B and C, cancelling the waiting B joins A to C, while the end of A wakes B.
    if (wasWaiting) {
        if (LiveLink(s.prev)) slots_[s.prev.slot].next = s.next;
        if (LiveLink(s.next)) slots_[s.next.slot].prev = s.prev;
    } else if (LiveLink(s.next) && slots_[s.next.slot].state == SlotState::Waiting) {
        Slot& next = slots_[s.next.slot];
        SetState(next, SlotState::Active);
        // The successor's entry may lie further on in the list now being walked. Without this flag
        // it would step in the same update and get a whole frame on top of its credit.
        next.hold |= kHoldFresh;
        next.prev = {};
        next.firstUpdate = updateSerial_ + 1;
        // Uses the parameter, since the member was already restored when the completions returned.
        next.carryScaled = carryFraction * scaledDt_;
        next.carryUnscaled = carryFraction * unscaledDt_;
    }
    if (s.sequence.slot != kNone) {
        SequenceSlot& q = sequences_[s.sequence.slot];
        if (q.id == s.sequence.id && q.tail.slot == index && q.tail.id == s.id) {
            // A cancelled waiting tail passes its role to a live predecessor. Otherwise nothing is
            // left to run, and the sequence ends, so its handle stops working.
            if (wasWaiting && LiveLink(s.prev))
                q.tail = s.prev;
            else
                FreeSequence(s.sequence.slot);
        }
    }
    s.prev = s.next = s.sequence = Link{};
}

// Called after each point where the last obstacle may have gone: the end of the tween and the
// return of its callbacks.
void TweenEngine::ReleaseIfIdle(std::uint32_t index) {
    if (slots_[index].state == SlotState::Dead && slots_[index].busy == 0) Release(index);
}

void TweenEngine::Release(std::uint32_t index) {
    // Captured state dies here and may run code; the slot only becomes free afterwards.
    Callbacks& c = callbacks_[index];
    c.onStart = nullptr;
    c.onUpdateFloat = nullptr;
    c.onUpdateVec2 = nullptr;
    c.onUpdateVec3 = nullptr;
    c.onComplete.clear();  // keeps its capacity for the next tween of this slot
    Slot& s = slots_[index];
    s = Slot{};
    // Linked in as the last step, so a tween started by a destructor above takes a different slot.
    // The reset has set the id to 0, which no valid descriptor carries.
    s.nextFree = freeSlot_;
    freeSlot_ = index;
}

void TweenEngine::Compact() {
    // Waiting elements are kept, as their entry is what steps them later, and the order of the
    // rest does not change.
    std::erase_if(active_, [this](const Entry& e) {
        const Slot& s = slots_[e.slot];
        return s.id != e.id || !IsLive(s);
    });
    dirty_ = false;
}

// ---- sequences ----

TweenSequence TweenEngine::NewSequence() {
    EnsureInit();
    if (freeSequence_ == kNone) {
        Debug::LogError(fmt::format(
            "Tween sequence pool is full ({} sequences): Tween::Sequence is not started", sequences_.size()));
        return {};
    }
    const std::uint32_t index = freeSequence_;
    SequenceSlot& q = sequences_[index];
    freeSequence_ = q.nextFree;
    q = SequenceSlot{};
    q.id = nextId_++;
    // Noted so that the end of the next update can reclaim it if nothing was appended; for one
    // created inside an update's callback, that is the end of the same update.
    newSequences_.push_back({index, q.id});
    return {q.id, index};
}

TweenEngine::SequenceSlot* TweenEngine::LiveSequence(TweenSequence q) {
    if (q.id_ == 0 || q.slot_ >= sequences_.size() || sequences_[q.slot_].id != q.id_) return nullptr;
    return &sequences_[q.slot_];
}

void TweenEngine::Append(TweenSequence sequence, TweenDescriptor tween) {
    SequenceSlot* q = LiveSequence(sequence);
    if (!q) {
        Debug::LogError("TweenSequence::Append: the sequence has ended or was never started");
        return;
    }
    Slot* s = Live(tween);
    if (!s) {
        Debug::LogError("TweenSequence::Append: the tween has ended or was never started");
        return;
    }
    // A tween can join one sequence, and only before its first step; a refused one keeps running
    // by itself.
    if (s->stepped || s->sequence.slot != kNone) {
        Debug::LogError(fmt::format(
            "TweenSequence::Append: tween {} is already running or in a sequence; it runs on its own",
            tween.id_));
        return;
    }
    const Link link{tween.slot_, tween.id_};
    // Without a live tail the tween stays Active and runs as it would alone: it is the first
    // element, or those before it have ended.
    if (LiveLink(q->tail)) {
        SetState(*s, SlotState::Waiting);
        s->prev = q->tail;
        slots_[q->tail.slot].next = link;
    }
    s->sequence = {sequence.slot_, sequence.id_};
    q->tail = link;
    q->appended = true;
}

void TweenEngine::AppendDelay(TweenSequence sequence, float seconds) {
    // Checked before the delay is created, as otherwise a failed append would leave a stray tween
    // running.
    if (!LiveSequence(sequence)) {
        Debug::LogError("TweenSequence::AppendDelay: the sequence has ended or was never started");
        return;
    }
    TweenRequest request;
    request.what = "TweenSequence::AppendDelay";
    request.time = seconds;
    // A delay is an ordinary tween of the default DelayedCall kind with no target: it writes
    // nothing and just takes up its duration. If the pool is full, Start has already logged it.
    const TweenDescriptor delay = Start(request);
    if (delay.valid()) Append(sequence, delay);
}

void TweenEngine::FreeSequence(std::uint32_t index) {
    sequences_[index] = SequenceSlot{};
    sequences_[index].nextFree = freeSequence_;
    freeSequence_ = index;
}

void TweenEngine::DropEmptySequences() {
    for (const Link& link : newSequences_) {
        const SequenceSlot& q = sequences_[link.slot];
        // The id comparison skips a sequence that has ended since, even if its slot was taken
        // again. Once something was appended, the end of the tail frees the sequence instead.
        if (q.id == link.id && !q.appended) FreeSequence(link.slot);
    }
    newSequences_.clear();
}

}  // namespace engine
