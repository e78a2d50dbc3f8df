/*
 * Sequences the patient's replies: the balloon shrinks away, its content and shape change while it
 * is hidden, and it grows back before the caller's callback runs. StateIssue and OnInteraction are
 * the two full sequences, built from TextAnim, SetText and SetSprite, with Reshape beneath the
 * last two. The steps run in tween callbacks, which test a reference to the patient first, so a
 * destroyed patient ends the sequence without its callback.
 */
#include "minigames/patientdialog/patient_behaviour.h"

#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kBalloonTime = 0.25f;
constexpr float kReshapeTime = 0.15f;
}  // namespace

void PatientBehaviour::PlayAnim(AnimTrigger trigger) {
    if (_animator) _animator->SetTrigger(AnimTriggerName(trigger));
}

// Hiding calls onComplete as soon as the balloon is gone. Showing adds the reading time: with the
// default _textWaitTime it comes 0.25 + 1 = 1.25 s after the call. Without a balloon it runs at
// once, so the flow does not stall.
void PatientBehaviour::TextAnim(bool isActive, std::function<void()> onComplete) {
    engine::GameObject* balloon = _textParent.get();
    if (!balloon) {
        if (onComplete) onComplete();
        return;
    }
    const float scale = isActive ? kShownScale : 0.0f;
    engine::Ref<PatientBehaviour> self(this);
    engine::Tween::Scale(balloon, glm::vec3(scale), kBalloonTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([self, isActive, onComplete = std::move(onComplete)] {
            PatientBehaviour* patient = self.get();
            if (!patient || !onComplete) return;
            if (!isActive) {
                onComplete();
                return;
            }
            engine::Tween::DelayedCall(patient->_textParent.get(), patient->_textWaitTime, onComplete);
        });
}

// `then` must not be empty, as it is called untested when there is no mesh.
void PatientBehaviour::Reshape(float key1, float key2, std::function<void()> then) {
    engine::SkinnedMeshRenderer* mesh = _balloonSkinnedMesh.get();
    if (!mesh) {
        then();
        return;
    }
    // The setters hold a reference to the mesh, not a raw pointer, because they run on later
    // frames.
    engine::Ref<engine::SkinnedMeshRenderer> ref(mesh);
    auto weight = [ref](int index) {
        return [ref, index](float value) {
            if (auto* m = ref.get()) m->SetBlendShapeWeight(index, value);
        };
    };
    engine::GameObject* target = mesh->gameObject();
    engine::Tween::Value(target, mesh->GetBlendShapeWeight(0), key1, kReshapeTime).SetOnUpdate(weight(0));
    // Both tweens last equally long, so `then` hangs on just one of them and runs once.
    engine::Tween::Value(target, mesh->GetBlendShapeWeight(1), key2, kReshapeTime)
        .SetOnUpdate(weight(1))
        .SetOnComplete(std::move(then));
}

void PatientBehaviour::SetText(const std::string& text, float key1, float key2) {
    if (_spriteBubble) _spriteBubble->gameObject()->SetActive(false);
    _shownPicture = {};
    // Emptied at once, so the old words do not show in the new shape; the new text arrives when
    // the reshaping ends. That takes 0.15 s, less than the 0.25 s growth, so it is in place before
    // the balloon is full size.
    if (_textBubble) _textBubble->text.clear();
    engine::Ref<PatientBehaviour> self(this);
    auto show = [self, text] {
        PatientBehaviour* patient = self.get();
        if (!patient || !patient->_textBubble) return;
        patient->_textBubble->text = text;
        patient->_textBubble->gameObject()->SetActive(true);
    };
    // Both keys -1: the balloon keeps the shape it has.
    if (key1 == -1 && key2 == -1) {
        show();
        return;
    }
    Reshape(key1, key2, std::move(show));
}

// The picture is recorded and its bubble switched on only after the reshaping, so ShownPicture
// does not report it earlier.
void PatientBehaviour::SetSprite(const engine::SpriteName& sprite, float key1, float key2) {
    if (_textBubble) _textBubble->gameObject()->SetActive(false);
    engine::Ref<PatientBehaviour> self(this);
    Reshape(key1, key2, [self, sprite] {
        PatientBehaviour* patient = self.get();
        if (!patient) return;
        patient->_shownPicture = sprite;
        if (patient->_spriteBubble) patient->_spriteBubble->gameObject()->SetActive(true);
    });
}

void PatientBehaviour::StateIssue(const Stage& stage, std::function<void()> onComplete) {
    engine::Ref<PatientBehaviour> self(this);
    // The issue and its keys are copied, because `stage` is only a reference and the callback runs
    // after this call has returned.
    TextAnim(false, [self, issue = stage.PatientIssue, key1 = stage.patientIssueSpeechKey1,
                     key2 = stage.patientIssueSpeechKey2, onComplete = std::move(onComplete)] {
        PatientBehaviour* patient = self.get();
        if (!patient) return;
        patient->SetText(issue, key1, key2);
        patient->TextAnim(true, onComplete);
    });
}

// A null container does nothing, and onComplete is not called. With the default wait, a text
// answer reaches onComplete about 0.25 + 0.25 + 1 = 1.5 s after the call.
void PatientBehaviour::OnInteraction(const ButtonRef& container, std::function<void()> onComplete,
                                     bool isMinigameSuccess) {
    if (!container) return;
    PlayAnim(container->isPatientText ? AnimTrigger::Talk : AnimTrigger::Draw);
    engine::Ref<PatientBehaviour> self(this);
    TextAnim(false, [self, container, isMinigameSuccess, onComplete = std::move(onComplete)] {
        PatientBehaviour* patient = self.get();
        if (!patient) return;
        const ButtonContainer& option = *container;
        // All three conditions must hold. An option without a mini-game keeps its normal answer
        // even if isMinigameSuccess is false; one with a lost mini-game changes only if it has an
        // alternative.
        const bool alternative =
            option.isPatientHaveAlternativeAnswer && option.isContainingMiniGame && !isMinigameSuccess;
        const float key1 = option.PatientSpeechBalloonKey1;
        const float key2 = option.PatientSpeechBalloonKey2;
        if (option.isPatientText) {
            patient->SetText(alternative ? option.alternativePatientText : option.patientAnswer, key1, key2);
            patient->TextAnim(true, onComplete);
            return;
        }
        const engine::SpriteName picture =
            alternative ? option.alternativePatientSprite : option.patientSprite;
        // The delay passes while the balloon is still hidden, so it postpones the picture and the
        // growth together.
        engine::Tween::DelayedCall(patient->gameObject(), patient->_spriteOpenDelay,
                                   [self, picture, key1, key2, onComplete] {
                                       PatientBehaviour* p = self.get();
                                       if (!p) return;
                                       p->SetSprite(picture, key1, key2);
                                       p->TextAnim(true, onComplete);
                                   });
    });
}

}  // namespace game
