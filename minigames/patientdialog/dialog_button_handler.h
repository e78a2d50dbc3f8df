#pragma once
// One button of the patient dialogue: an option button of a stage or a classification button. It
// shows an option, grows in when activated, and turns a press into a pulse and then its event; one
// latch shared by all such buttons keeps a second finger from pressing another button meanwhile.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

class DialogButtonHandler : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  public:
    engine::Event<const ButtonRef&> OnButtonClick;
    engine::Event<Decision> OnDecisionButtonClick;

    // Authored.
    bool isStageButton = true;
    engine::Ref<engine::Text> _buttonText;
    engine::Ref<engine::Image> _spriteBubble;
    Decision _decision = Decision::Sane;
    engine::Ref<engine::Image> _buttonLight;
    engine::Ref<engine::GameObject> _buttonParent;  // scaled to show, hide and pulse the button

    void SetCurrentInfo(ButtonRef info);
    void SetText(const std::string& text);
    void SetSprite(const engine::SpriteName& sprite);
    void Activate(float delay);
    void Dispose(float disposeTime);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    const ButtonRef& Container() const { return _container; }
    bool IsDisabled() const { return _isDisabled; }
    // The picture the button shows (its address); empty while it shows a label.
    const engine::SpriteName& ShownPicture() const { return _shownPicture; }
    // The latch shared by every button of the process.
    static bool IsLatched();

  private:
    void Dispatch();

    ButtonRef _container;
    bool _isDisabled = true;
    engine::SpriteName _shownPicture;
};

}  // namespace game
