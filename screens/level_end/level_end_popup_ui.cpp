#include "screens/level_end/level_end_popup_ui.h"

#include "core/contracts/main_scene.h"
#include "core/flow/level_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
struct LevelEndPopupStatics {
    engine::Event<> onLevelEndPopUpOpening;
};
}  // namespace

LevelEndPopupUI::LevelEndPopupUI() {
    PopupType = PopupTypes::LevelCompletePopup;
}

engine::Event<>& LevelEndPopupUI::OnLevelEndPopUpOpening() {
    return engine::StaticState<LevelEndPopupStatics>().onLevelEndPopUpOpening;
}

void LevelEndPopupUI::OnInitialize() {
    gameObject()->SetActive(false);
}

void LevelEndPopupUI::OnBeforeOpen(const std::any&) {
    // The variant is built now, inside the opening, so it must be at hand: a template that is not
    // loaded yet is loaded here and then.
    auto variantTemplate =
        engine::Addressables::LoadAssetAsync<engine::Template>(_variantTemplate).WaitForCompletion();
    engine::GameObject* instance = variantTemplate ? variantTemplate->Instantiate(transform()) : nullptr;
    LevelEndPopupVariantUI* variant =
        instance ? instance->GetComponentInChildren<LevelEndPopupVariantUI>(true) : nullptr;
    if (!variant) {
        engine::Debug::LogError("LevelEndPopupUI: the variant template \"" + _variantTemplate.address +
                                "\" has no LevelEndPopupVariantUI; the popup closes without a screen");
        if (instance) engine::Object::Destroy(instance);
    } else {
        _currentPopupObject = variant;
        _variantRoot = instance;
        variant->Enable();
        FitVariantToPopup(*instance, *variant);
    }
    OnLevelEndPopUpOpening().Raise();
}

void LevelEndPopupUI::FitVariantToPopup(engine::GameObject& root, LevelEndPopupVariantUI& variant) const {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(root.transform())) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    variant.transform()->SetLocalPosition(glm::vec3(0));
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
    if (LevelEndPopupVariantUI* variant = _currentPopupObject.get()) {
        variant->Initialize(parameters);
        return;
    }
    // Nothing would ever close a popup without a screen. It closes a frame later, once the level's
    // completion (which opened it) has been committed, so the next level is the right one.
    StartCoroutine(CloseWithoutVariant());
}

engine::Routine LevelEndPopupUI::CloseWithoutVariant() {
    co_await engine::Wait::NextFrame();
    if (!IsOpen() || _currentPopupObject) co_return;
    if (UIManager* ui = contracts::MainSceneUI()) ui->ClosePopup(PopupType);
}

void LevelEndPopupUI::OnAfterClose() {
    // The instance's root, not "the variant's parent": a variant authored on the root would
    // otherwise take the popup itself down with it.
    if (engine::GameObject* root = _variantRoot.get()) engine::Object::Destroy(root);
    _variantRoot.reset();
    _currentPopupObject.reset();
    const contracts::MainScene* scene = contracts::TheMainScene();
    if (scene && scene->CallableMGS()) {
        if (MGSBridge* bridge = MGSBridge::Instance()) bridge->OnLevelEndPopupClosed();
    } else if (LevelManager* levels = scene ? scene->Levels() : nullptr) {
        levels->LoadNextLevel();
    }
}

}  // namespace game
