#include "core/tween/tween_wrapper.h"

#include "engine/core/log.h"

namespace game {

TweenWrapper::TweenWrapper(engine::TweenDescriptor descriptor, engine::GameObject* target)
    : _target(target), _descriptor(descriptor), _isRunning(true) {}

void TweenWrapper::Cancel(bool callOnComplete) {
    if (!_descriptor) return;
    // Forget the tween before its completions run: one of them may store a new tween in this very
    // handle, or cancel it again.
    const engine::TweenDescriptor descriptor = *_descriptor;
    _descriptor.reset();
    _isRunning = false;
    engine::Tween::Cancel(_target.get(), descriptor, callOnComplete);
}

void TweenWrapper::Pause() {
    if (!_descriptor) return;
    engine::Tween::Pause(*_descriptor);
    _isRunning = false;
}

void TweenWrapper::Resume() {
    if (!_descriptor) return;
    engine::Tween::Resume(*_descriptor);
    _isRunning = true;
}

void TweenWrapper::SetTimer(float time) {
    if (_descriptor) _descriptor->SetDuration(time);
}

void TweenWrapper::UpdateFromAndTo(float from, float to) {
    UpdateFromAndTo(glm::vec3(from, 0, 0), glm::vec3(to, 0, 0));
}

void TweenWrapper::UpdateFromAndTo(glm::vec3 from, glm::vec3 to) {
    if (!_descriptor) {
        engine::Debug::LogError("TweenWrapper.UpdateFromAndTo: no tween is held; nothing changes");
        return;
    }
    _descriptor->SetFromTo(from, to);
}

}  // namespace game
