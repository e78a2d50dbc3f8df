/*
 * Lets the player classify a patient from the sum of the stage ratings and reports whether the
 * choice was right. Init stores the ratings, fills in the texts and slides the panel in; the
 * buttons are connected only once the slide is over. A click passes from the button through
 * DecisionButtons to the controller, which slides the panel out, disconnects the buttons, judges
 * the choice and raises OnDecisionCompleted.
 */
#include "minigames/patientdialog/decision_stage_controller.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {
constexpr float kSlideTime = 0.3f;
constexpr float kButtonDisposeTime = 0.15f;
}  // namespace

void DecisionButtons::SubscribeButtons() {
    for (const auto& ref : buttons) {
        DialogButtonHandler* button = ref.get();
        if (!button) continue;
        _tokens.push_back(
            button->OnDecisionButtonClick.Subscribe([this](Decision d) { ButtonClicked(d); }, button));
        button->Activate(0);
    }
}

void DecisionButtons::UnSubscribeButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DialogButtonHandler* button = buttons[i].get();
        if (!button) continue;
        if (i < _tokens.size()) button->OnDecisionButtonClick.Unsubscribe(_tokens[i]);
        button->Dispose(kButtonDisposeTime);
    }
    _tokens.clear();
}

// Merges the buttons' events into one, so the controller has a single subscription to add and
// remove.
void DecisionButtons::ButtonClicked(Decision decision) {
    OnButtonClicked.Raise(decision);
}

int DecisionStageController::TotalResults() const {
    // An empty list gives 0.
    return std::accumulate(_stageResults.begin(), _stageResults.end(), 0);
}

// Upper edges are inclusive and the bands do not overlap. With edges 3, 6 and 9, a sum of 3 is
// Sane, 4 to 6 is Pill and 7 to 9 is Asylum; for 10 every choice is wrong.
bool DecisionStageController::Judge(const DecisionEdges& edges, int sum, Decision decision) {
    switch (decision) {
        case Decision::Sane:
            return sum <= edges.saneEdge;
        case Decision::Pill:
            return edges.saneEdge < sum && sum <= edges.pillEdge;
        case Decision::Asylum:
            return edges.pillEdge < sum && sum <= edges.asylumEdge;
    }
    return false;
}

float DecisionStageController::IndicatorX(const DecisionEdges& edges, int sum) {
    // Maps 0 to the left end and asylumEdge to the right, clamping beyond. A sum of 6 with an
    // asylumEdge of 9 gives t = 2/3, a third of the half width right of centre. A zero edge is
    // handled apart to avoid dividing by it.
    const float t = edges.asylumEdge > 0 ? std::clamp(static_cast<float>(sum) / edges.asylumEdge, 0.0f, 1.0f)
                                         : (sum > 0 ? 1.0f : 0.0f);
    return -kIndicatorHalfWidth + 2 * kIndicatorHalfWidth * t;
}

void DecisionStageController::Init(std::vector<int> stageResults) {
    _stageResults = std::move(stageResults);
    // Cleared so that the panel can be used again for the next patient.
    _isDecided = false;
    SetResultTexts();
    Open();
}

void DecisionStageController::SetResultTexts() {
    for (std::size_t i = 0; i < _stageTexts.size(); ++i) {
        engine::Text* text = _stageTexts[i].get();
        // Fewer ratings than texts (a patient restored past its stages): the rest stay empty.
        if (text) text->SetText(i < _stageResults.size() ? std::to_string(_stageResults[i]) : std::string());
    }
    const DecisionEdges& e = _decisionEdges;
    if (_saneEdgeText) _saneEdgeText->SetText("0-" + std::to_string(e.saneEdge));
    // Each band starts one above the previous edge, which matches the inclusive comparisons in
    // Judge: edges 3 and 6 show "4-6".
    if (_pillEdgeText)
        _pillEdgeText->SetText(std::to_string(e.saneEdge + 1) + "-" + std::to_string(e.pillEdge));
    if (_asylumEdgeText)
        _asylumEdgeText->SetText(std::to_string(e.pillEdge + 1) + "-" + std::to_string(e.asylumEdge));
    if (_totalResultText) _totalResultText->SetText(std::to_string(TotalResults()));
}

void DecisionStageController::Open() {
    gameObject()->SetActive(true);
    engine::RectTransform* panel = _rectTransform.get();
    // Without a panel there is nothing to slide, so the step that would follow the tween runs at
    // once.
    if (!panel) {
        OnOpened();
        return;
    }
    // The panel may be destroyed during the slide, so the callback checks a reference and does not
    // rely on a raw pointer.
    engine::Ref<DecisionStageController> self(this);
    engine::Tween::AnchoredY(panel->gameObject(), kShownY, kSlideTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([self] {
            if (DecisionStageController* panel = self.get()) panel->OnOpened();
        });
}

void DecisionStageController::OnOpened() {
    SetIndicatorPosition();
    _decisionButtons.SubscribeButtons();
    // Dispose removes this subscription, so opening the panel again does not stack a second
    // handler.
    _decisionButtons.OnButtonClicked.Subscribe(this, &DecisionStageController::OnButtonClick);
}

void DecisionStageController::SetIndicatorPosition() {
    engine::RectTransform* indicator = _indicator.get();
    if (!indicator) return;
    engine::Tween::AnchoredX(indicator->gameObject(), IndicatorX(_decisionEdges, TotalResults()), kSlideTime)
        .SetEase(engine::Ease::InOutQuint);
}

void DecisionStageController::OnButtonClick(Decision decision) {
    // A second classification button released before the set is disposed reaches here too: the
    // patient is classified once.
    if (_isDecided) return;
    // Set before the slide out, which delays the judgement by 0.3 s during which more clicks can
    // arrive.
    _isDecided = true;
    engine::Ref<DecisionStageController> self(this);
    auto judged = [self, decision] {
        DecisionStageController* panel = self.get();
        if (!panel) return;
        // Cleanup and judgement both come before the event. A listener may call Init for the next
        // patient, which replaces the ratings, and a later Dispose would disconnect the newly
        // opened buttons.
        panel->Dispose();
        const bool isRight = Judge(panel->_decisionEdges, panel->TotalResults(), decision);
        panel->OnDecisionCompleted.Raise(isRight, decision);
        // Uses only the captured decision, so it does not depend on the panel outliving its
        // listeners.
        TL_AnalyticsUtility::SendEventWithParameters("UI_Button_MentalDecision",
                                                     {{"Decision", DecisionName(decision)}}, true);
    };
    engine::RectTransform* panel = _rectTransform.get();
    if (!panel) {
        judged();
        return;
    }
    engine::Tween::AnchoredY(panel->gameObject(), kHiddenY, kSlideTime)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete(std::move(judged));
}

void DecisionStageController::Dispose() {
    _decisionButtons.OnButtonClicked.Unsubscribe(this, &DecisionStageController::OnButtonClick);
    _decisionButtons.CloseButtons();
}

}  // namespace game
