#pragma once
// The classification panel: shows the stage ratings, their sum and the three bands, moves a marker
// to the sum, and judges the classification the player picks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/patientdialog/dialog_button_handler.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

// The three classification buttons.
struct DecisionButtons {
    engine::Event<Decision> OnButtonClicked;
    std::vector<engine::Ref<DialogButtonHandler>> buttons;  // authored

    void SubscribeButtons();
    void UnSubscribeButtons();
    void ButtonClicked(Decision decision);
    void OpenButtons() { SubscribeButtons(); }
    void CloseButtons() { UnSubscribeButtons(); }

    DecisionButtons() = default;
    // Authored content is copied in; subscriptions are not.
    DecisionButtons(const DecisionButtons& other) : buttons(other.buttons) {}
    DecisionButtons& operator=(const DecisionButtons& other) {
        buttons = other.buttons;
        return *this;
    }

  private:
    std::vector<engine::SubscriptionToken> _tokens;
};

class DecisionStageController : public engine::Behaviour {
  public:
    // (isRight, decision)
    engine::Event<bool, Decision> OnDecisionCompleted;

    // Authored.
    DecisionEdges _decisionEdges;
    engine::Ref<engine::Text> _saneEdgeText;
    engine::Ref<engine::Text> _pillEdgeText;
    engine::Ref<engine::Text> _asylumEdgeText;
    DecisionButtons _decisionButtons;
    std::vector<engine::Ref<engine::Text>> _stageTexts;
    engine::Ref<engine::Text> _totalResultText;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _indicator;

    static constexpr float kShownY = 800;
    static constexpr float kHiddenY = -600;
    static constexpr float kIndicatorHalfWidth = 341;

    void Init(std::vector<int> stageResults);
    void SetResultTexts();
    void Open();
    void SetIndicatorPosition();
    void OnButtonClick(Decision decision);
    void Dispose();

    int TotalResults() const;
    // Whether the classification is right for a sum of ratings with these bands.
    static bool Judge(const DecisionEdges& edges, int sum, Decision decision);
    // The indicator's x for a sum.
    static float IndicatorX(const DecisionEdges& edges, int sum);

  private:
    void OnOpened();

    std::vector<int> _stageResults;
    bool _isDecided = false;
};

}  // namespace game
