/*
 * Holds no tween state: each call is packed or forwarded to the engine that `CurrentTweenEngine`
 * returns at that moment. Starts fill a `TweenRequest` whose kind says what is driven and whose
 * vec4 carries the end value, whatever its width. The descriptor that comes back names the tween,
 * and its setters pass themselves to the engine together with the new setting. Sequences work the
 * same way through their own handle.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_engine.h"

namespace engine {

namespace {

// For kinds that are given just an end value: `from` and `fromGiven` are left untouched, and the
// start value is read from the target later. `what` is a view that owns no text; the callers here
// pass string literals, which live as long as the program.
TweenDescriptor Start(TweenKind kind, std::string_view what, GameObject* target, float time, glm::vec4 to) {
    TweenRequest request;
    request.kind = kind;
    request.what = what;
    request.target = target;
    request.time = time;
    request.to = to;
    return CurrentTweenEngine().Start(request);
}

// `fromGiven` marks the start value as the caller's, so it is not read from a target. The three
// `Value` overloads share one `what` and differ by kind.
TweenDescriptor StartValue(TweenKind kind, GameObject* target, glm::vec4 from, glm::vec4 to, float time) {
    TweenRequest request;
    request.kind = kind;
    request.what = "Tween::Value";
    request.target = target;
    request.time = time;
    request.from = from;
    request.to = to;
    request.fromGiven = true;
    return CurrentTweenEngine().Start(request);
}

// Scalars travel in x whichever axis they drive: `MoveZ` to 5 sends {5, 0, 0, 0}, and the kind
// alone says that it means z.
glm::vec4 Axis(float x) {
    return {x, 0, 0, 0};
}

}  // namespace

// ---- TweenDescriptor ----

TweenDescriptor& TweenDescriptor::SetEase(Ease ease) {
    // The setters return a reference to the descriptor they were called on. Chained on a fresh
    // start, that is a temporary which ends with the statement, so keep the result by value.
    CurrentTweenEngine().SetEase(*this, ease);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetEase(const AnimationCurve& curve) {
    CurrentTweenEngine().SetEase(*this, curve);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetDelay(float seconds) {
    CurrentTweenEngine().SetDelay(*this, seconds);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetDuration(float seconds) {
    CurrentTweenEngine().SetDuration(*this, seconds);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetIgnoreTimeScale(bool ignore) {
    CurrentTweenEngine().SetIgnoreTimeScale(*this, ignore);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetLoopCount(int passes) {
    // The flag picks the loop form: `false` restarts each pass, `true` goes there and back. The
    // count is therefore passes here and round trips in `SetLoopPingPong`.
    CurrentTweenEngine().SetLoop(*this, false, passes);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetLoopPingPong(int roundTrips) {
    CurrentTweenEngine().SetLoop(*this, true, roundTrips);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetOnStart(std::function<void()> callback) {
    CurrentTweenEngine().SetOnStart(*this, std::move(callback));
    return *this;
}
TweenDescriptor& TweenDescriptor::SetOnUpdate(std::function<void(float)> callback) {
    // The callback's parameter type selects the overload, so a lambda taking `auto` does not
    // single out one of the three.
    CurrentTweenEngine().SetOnUpdate(*this, std::move(callback));
    return *this;
}
TweenDescriptor& TweenDescriptor::SetOnUpdate(std::function<void(glm::vec2)> callback) {
    CurrentTweenEngine().SetOnUpdate(*this, std::move(callback));
    return *this;
}
TweenDescriptor& TweenDescriptor::SetOnUpdate(std::function<void(glm::vec3)> callback) {
    CurrentTweenEngine().SetOnUpdate(*this, std::move(callback));
    return *this;
}
TweenDescriptor& TweenDescriptor::SetOnComplete(std::function<void()> callback) {
    // The last argument says whether to append. A delayed call keeps its callback here too, so
    // `SetOnComplete` on one replaces the call itself; use `AddOnComplete` to add to it.
    CurrentTweenEngine().SetOnComplete(*this, std::move(callback), false);
    return *this;
}
TweenDescriptor& TweenDescriptor::AddOnComplete(std::function<void()> callback) {
    CurrentTweenEngine().SetOnComplete(*this, std::move(callback), true);
    return *this;
}
TweenDescriptor& TweenDescriptor::SetFromTo(float from, float to) {
    // Uses x like `Axis`. On a whole-vector kind such as `Move`, this passes 0 for y and z at both
    // ends.
    CurrentTweenEngine().SetFromTo(*this, {from, 0, 0}, {to, 0, 0});
    return *this;
}
TweenDescriptor& TweenDescriptor::SetFromTo(glm::vec3 from, glm::vec3 to) {
    CurrentTweenEngine().SetFromTo(*this, from, to);
    return *this;
}

// ---- TweenSequence ----

TweenSequence& TweenSequence::Append(TweenDescriptor tween) {
    // The tween has already been started when it gets here, so append it before its first step.
    // The copied descriptor names the same tween, and the caller's own one can still configure it.
    CurrentTweenEngine().Append(*this, tween);
    return *this;
}
TweenSequence& TweenSequence::AppendDelay(float seconds) {
    CurrentTweenEngine().AppendDelay(*this, seconds);
    return *this;
}

// ---- Tween ----

void Tween::Init(int maxTweens, int maxSequences) {
    // Call this before the first tween starts, because first use without it settles on the default
    // pool sizes.
    CurrentTweenEngine().Init(maxTweens, maxSequences);
}

TweenDescriptor Tween::Value(GameObject* target, float from, float to, float time) {
    return StartValue(TweenKind::ValueFloat, target, Axis(from), Axis(to), time);
}
TweenDescriptor Tween::Value(GameObject* target, glm::vec2 from, glm::vec2 to, float time) {
    return StartValue(TweenKind::ValueVec2, target, {from, 0, 0}, {to, 0, 0}, time);
}
TweenDescriptor Tween::Value(GameObject* target, glm::vec3 from, glm::vec3 to, float time) {
    return StartValue(TweenKind::ValueVec3, target, {from, 0}, {to, 0}, time);
}

TweenDescriptor Tween::Move(GameObject* target, glm::vec3 to, float time) {
    // The fourth component is padding for the position, scale and Euler kinds.
    return Start(TweenKind::Move, "Tween::Move", target, time, {to, 0});
}
TweenDescriptor Tween::MoveLocal(GameObject* target, glm::vec3 to, float time) {
    return Start(TweenKind::MoveLocal, "Tween::MoveLocal", target, time, {to, 0});
}
TweenDescriptor Tween::MoveX(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveX, "Tween::MoveX", target, time, Axis(to));
}
TweenDescriptor Tween::MoveY(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveY, "Tween::MoveY", target, time, Axis(to));
}
TweenDescriptor Tween::MoveZ(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveZ, "Tween::MoveZ", target, time, Axis(to));
}
TweenDescriptor Tween::MoveLocalX(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveLocalX, "Tween::MoveLocalX", target, time, Axis(to));
}
TweenDescriptor Tween::MoveLocalY(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveLocalY, "Tween::MoveLocalY", target, time, Axis(to));
}
TweenDescriptor Tween::MoveLocalZ(GameObject* target, float to, float time) {
    return Start(TweenKind::MoveLocalZ, "Tween::MoveLocalZ", target, time, Axis(to));
}
TweenDescriptor Tween::Scale(GameObject* target, glm::vec3 to, float time) {
    return Start(TweenKind::Scale, "Tween::Scale", target, time, {to, 0});
}
TweenDescriptor Tween::ScaleX(GameObject* target, float to, float time) {
    return Start(TweenKind::ScaleX, "Tween::ScaleX", target, time, Axis(to));
}
TweenDescriptor Tween::ScaleY(GameObject* target, float to, float time) {
    return Start(TweenKind::ScaleY, "Tween::ScaleY", target, time, Axis(to));
}
TweenDescriptor Tween::ScaleZ(GameObject* target, float to, float time) {
    return Start(TweenKind::ScaleZ, "Tween::ScaleZ", target, time, Axis(to));
}
TweenDescriptor Tween::RotateLocal(GameObject* target, glm::vec3 toEulerDegrees, float time) {
    // The angles go through unreduced: 720 stays 720 and is not folded to 0.
    return Start(TweenKind::RotateLocal, "Tween::RotateLocal", target, time, {toEulerDegrees, 0});
}
// Fills its own request because it also needs `axis`. The angle goes in x and the axis goes
// separately, as given: 90 degrees about z sends {90, 0, 0, 0} and {0, 0, 1}. The axis is not
// normalised here.
TweenDescriptor Tween::RotateAround(GameObject* target, glm::vec3 axis, float degrees, float time) {
    TweenRequest request;
    request.kind = TweenKind::RotateAround;
    request.what = "Tween::RotateAround";
    request.target = target;
    request.time = time;
    request.to = Axis(degrees);
    request.axis = axis;
    return CurrentTweenEngine().Start(request);
}

TweenDescriptor Tween::Alpha(GameObject* target, float to, float time) {
    // Alpha travels in x here, whereas `Tint` sends it in w after the three colour channels.
    return Start(TweenKind::Alpha, "Tween::Alpha", target, time, Axis(to));
}
TweenDescriptor Tween::Tint(GameObject* target, Color to, float time) {
    return Start(TweenKind::Tint, "Tween::Tint", target, time, {to.r, to.g, to.b, to.a});
}
TweenDescriptor Tween::FillAmount(GameObject* target, float to, float time) {
    return Start(TweenKind::FillAmount, "Tween::FillAmount", target, time, Axis(to));
}
TweenDescriptor Tween::AnchoredPosition(GameObject* target, glm::vec2 to, float time) {
    return Start(TweenKind::AnchoredPosition, "Tween::AnchoredPosition", target, time, {to, 0, 0});
}
TweenDescriptor Tween::AnchoredX(GameObject* target, float to, float time) {
    return Start(TweenKind::AnchoredX, "Tween::AnchoredX", target, time, Axis(to));
}
TweenDescriptor Tween::AnchoredY(GameObject* target, float to, float time) {
    return Start(TweenKind::AnchoredY, "Tween::AnchoredY", target, time, Axis(to));
}

TweenDescriptor Tween::DelayedCall(float delay, std::function<void()> callback) {
    // With no target, no object's destruction ends the call, so whatever the callback captures
    // must live until it runs. To stop it, keep the descriptor and cancel it with a null target.
    return DelayedCall(nullptr, delay, std::move(callback));
}
TweenDescriptor Tween::DelayedCall(GameObject* target, float delay, std::function<void()> callback) {
    // The delay is the tween's duration, not a `SetDelay`, and the callback is its completion. If
    // the pool is full, `d` is invalid, the setter does nothing and the callback is dropped.
    TweenDescriptor d = Start(TweenKind::DelayedCall, "Tween::DelayedCall", target, delay, {});
    d.SetOnComplete(std::move(callback));
    return d;
}

TweenSequence Tween::Sequence() {
    // Starts out empty, so append to it before the next update, which drops empty sequences.
    return CurrentTweenEngine().NewSequence();
}

void Tween::Cancel(GameObject* target, TweenDescriptor tween, bool callOnComplete) {
    // The target must match as well as the descriptor: naming another object leaves the tween
    // running.
    CurrentTweenEngine().Cancel(target, tween, callOnComplete);
}
void Tween::CancelAll(GameObject* target, bool callOnComplete) {
    CurrentTweenEngine().CancelAll(target, callOnComplete);
}
bool Tween::IsTweening(GameObject* target) {
    return CurrentTweenEngine().IsTweening(target);
}
void Tween::Pause(TweenDescriptor tween) {
    // Passes the wanted state instead of toggling; `Resume` is the same call with `false`.
    CurrentTweenEngine().SetPaused(tween, true);
}
void Tween::Resume(TweenDescriptor tween) {
    CurrentTweenEngine().SetPaused(tween, false);
}

}  // namespace engine
