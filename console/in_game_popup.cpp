/*
 * Builds popups from a shared template, keeps a bounded list of the open ones, and opens web links
 * tapped in their texts. InGamePopups::ShowPopup obtains the template, makes room in the list,
 * instantiates a copy, lets the copy fill its own texts and buttons, and only then activates and
 * records it. The close button deactivates and destroys its popup without touching the list; stale
 * entries are swept out the next time the list is used. The template, the list and the once-only
 * flags live in one state per runtime.
 */
#include "console/in_game_popup.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/application.h"
#include "engine/core/font.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_copy.h"

namespace game {

namespace {

struct PopupStatics {
    std::shared_ptr<const engine::Template> _currentTemplate_value;
    bool loaded = false;  // the resources were asked once
    // Ordered oldest first, because new popups are appended and the flood limit removes from the
    // front. It may hold closed popups until ForgetClosed runs.
    std::vector<engine::Ref<InGamePopup>> open;
    bool floodReported = false;
};

PopupStatics& Statics() {
    return engine::StaticState<PopupStatics>();
}

// The text package's default font for every text under `root` that has none, inactive ones included.
void CompleteFonts(engine::GameObject& root) {
    // The true argument includes inactive objects, which matters because an example button may be
    // inactive in the template.
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (!text->font()) text->SetFont(engine::Font::GetBuiltin("Arial"));
}

// Drops entries whose popup is gone or whose object is inactive. A popup that other code hides
// with SetActive(false) therefore counts as closed too and no longer uses up a place.
void ForgetClosed(PopupStatics& statics) {
    std::erase_if(statics.open, [](const engine::Ref<InGamePopup>& popup) {
        return !popup || !popup->gameObject()->activeSelf();
    });
}

void Close(InGamePopup* popup) {
    engine::GameObject* object = popup->gameObject();
    // Deactivating first makes ForgetClosed treat the popup as closed at once, even if the object
    // still exists for a while after Destroy.
    object->SetActive(false);
    engine::Object::Destroy(object);
}

}  // namespace

// ---- one popup ----------------------------------------------------------------------------------

void InGamePopup::Awake() {
    // A popup stays over every scene until it is closed.
    if (!transform()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    // Derived popups hook in here rather than overriding Awake, which would lose the step that
    // keeps the object across scene loads.
    OnAwake();
}

engine::Button* InGamePopup::AddButton(const ButtonInfo& info) {
    engine::GameObject* example = _exampleButtonObject.get();
    engine::RectTransform* field = _buttonsField.get();
    // Both references come from the template: one is the object to copy, the other the parent of
    // the copies. Without either the button is reported and left out.
    if (!example || !field) {
        engine::Debug::LogError("In-game popup '" + gameObject()->name() +
                                "': the template has no example button or buttons field; \"" + info.Text +
                                "\" is not shown");
        return nullptr;
    }
    engine::UiCopyMap copies;
    engine::GameObject* copy = engine::CopyUi(*example, field, copies);
    auto* button = copy->GetComponent<engine::Button>();
    // The example need not carry a Button itself; a copy without one gets it here, so the caller
    // has something to subscribe to.
    if (!button) button = copy->AddComponent<engine::Button>();
    if (info.ClickAction) button->onClick.Subscribe(info.ClickAction);
    engine::Text* text = copy->GetComponentInChildren<engine::Text>(true);
    // Styling runs before the text is set, so a styling function can change the look but not the
    // final wording.
    if (text && info.Styling) info.Styling(text);
    if (text) text->SetText(info.Text);
    // A copy of an inactive example would otherwise stay hidden.
    copy->SetActive(true);
    _shownButtons.emplace_back(button);
    return button;
}

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                            const std::vector<ButtonInfo>& buttons) {
    if (engine::Text* text = _titleText.get()) {
        if (title.Styling) title.Styling(text);
        text->SetText(title.Text);
    }
    if (engine::Text* text = _contentText.get()) {
        if (content.Styling) content.Styling(text);
        text->SetText(content.Text);
    }
    for (const ButtonInfo& info : buttons) AddButton(info);
    // Only a default-constructed ButtonInfo is replaced. ButtonInfo("") sets notDefault and keeps
    // its empty label.
    if (closeButton.IsDefault()) closeButton = ButtonInfo("OK");
    if (engine::Button* close = AddButton(closeButton)) {
        engine::Ref<InGamePopup> self = this;
        // Added after AddButton has subscribed the caller's ClickAction, so the action comes
        // before the closing in subscription order. The reference guards against a popup that is
        // already gone.
        close->onClick.Subscribe([self] {
            if (InGamePopup* popup = self.get()) Close(popup);
        });
    }
}

// ---- the service --------------------------------------------------------------------------------

std::shared_ptr<const engine::Template> InGamePopups::_currentTemplate() {
    PopupStatics& statics = Statics();
    if (!statics._currentTemplate_value && !statics.loaded) {
        // Set before loading, so a missing or unsuitable resource is tried and reported once;
        // later calls return null without loading again. A template installed earlier with the
        // flag skips the load altogether.
        statics.loaded = true;
        SetPopupTemplate(engine::Resources::LoadTemplate(kTemplatePath), true);
    }
    return statics._currentTemplate_value;
}

void InGamePopups::SetPopupTemplate(std::shared_ptr<const engine::Template> popupTemplate,
                                    bool forceAddChineseFallbackFontOfThePackage) {
    InGamePopup* prototype = popupTemplate ? popupTemplate->GetComponent<InGamePopup>() : nullptr;
    if (!prototype) {
        engine::Debug::LogError("Popup Template is NULL!");
        // A rejected template leaves the current one in place.
        return;
    }
    CompleteFonts(*prototype->gameObject());
    if (!forceAddChineseFallbackFontOfThePackage) return;
    // Stored before the fallback steps, so the template is current even when its first text has no
    // font or the fallback font is missing.
    Statics()._currentTemplate_value = popupTemplate;
    engine::Text* first = prototype->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!first || !first->font()) return;
    auto fallback = engine::Resources::LoadFont(kFallbackFontPath);
    if (!fallback) {
        engine::Debug::LogWarning("In-game popups: no font \"" + std::string(kFallbackFontPath) +
                                  "\" in the resources; texts keep their fonts without it");
        return;
    }
    // This changes the font object itself, so other texts using that font gain the fallback as
    // well. The search prevents duplicates when templates sharing a font are installed one after
    // another.
    auto& fallbacks = first->font()->fallbackFontTable;
    if (std::find(fallbacks.begin(), fallbacks.end(), fallback) == fallbacks.end())
        fallbacks.push_back(fallback);
}

InGamePopup* InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title,
                                     const InGamePopup::ContentInfo& content,
                                     const InGamePopup::ButtonInfo& closeButton,
                                     const std::vector<InGamePopup::ButtonInfo>& buttons) {
    auto popupTemplate = _currentTemplate();
    if (!popupTemplate) {
        engine::Debug::LogError("In-game popups: no popup template; the popup \"" + title.Text +
                                "\" is not shown");
        return nullptr;
    }
    PopupStatics& statics = Statics();
    // Must come before the count: closed popups would otherwise take up places, and the loop below
    // relies on every entry still pointing to a popup.
    ForgetClosed(statics);
    // A flood of messages keeps the newest ones open.
    while (statics.open.size() >= kMaxOpenPopups) {
        // std::exchange returns the old flag, so only the first flood in a runtime logs the
        // warning. With 8 open, one pass leaves 7 and the new popup makes 8 again.
        if (!std::exchange(statics.floodReported, true))
            engine::Debug::LogWarning("In-game popups: more than " + std::to_string(kMaxOpenPopups) +
                                      " open at once; the oldest are closed");
        Close(statics.open.front().get());
        statics.open.erase(statics.open.begin());
    }
    engine::GameObject* object = popupTemplate->Instantiate();
    InGamePopup* popup = object ? object->GetComponent<InGamePopup>() : nullptr;
    if (!popup) return nullptr;
    // Instances are built from the template's document, so they get the fonts the template was given.
    CompleteFonts(*object);
    // Filled before it is activated, so the template's placeholder texts are not what the player
    // sees first.
    popup->ShowPopup(title, content, closeButton, buttons);
    object->SetActive(true);
    // Recorded after activation, since ForgetClosed would remove an inactive entry.
    statics.open.emplace_back(popup);
    return popup;
}

std::vector<InGamePopup*> InGamePopups::OpenPopups() {
    PopupStatics& statics = Statics();
    // Sweeping first means the returned pointers are not null. They are a snapshot and do not keep
    // the popups alive.
    ForgetClosed(statics);
    std::vector<InGamePopup*> out;
    for (const auto& popup : statics.open) out.push_back(popup.get());
    return out;
}

// ---- links --------------------------------------------------------------------------------------

void TMPLinkHandler::OnPointerClick(const engine::PointerEventData& eventData) {
    const auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const auto link = text->FindLinkAt(eventData.position, nullptr);
    // A tap beside any link ends here without a message.
    if (!link) return;
    // Only web addresses: a link id is text, and another scheme could reach files or other programs.
    if (link->rfind("https://", 0) != 0 && link->rfind("http://", 0) != 0) {
        engine::Debug::LogError("In-game popup: the link \"" + *link + "\" is not a web address; not opened");
        return;
    }
    engine::Application::OpenURL(*link);
}

// Each string is given separately from its member pointer, so renaming a member in C++ leaves the
// registered name as it was. TMPLinkHandler registers its type name alone, having no fields.
void RegisterInGamePopupTypes() {
    engine::Reflect<InGamePopup>("InGamePopup")
        .Ref("_canvas", &InGamePopup::_canvas)
        .Ref("_bgBlocker", &InGamePopup::_bgBlocker)
        .Ref("_popupWindowRT", &InGamePopup::_popupWindowRT)
        .Ref("_popupWindowBG", &InGamePopup::_popupWindowBG)
        .Ref("_titleText", &InGamePopup::_titleText)
        .Ref("_contentText", &InGamePopup::_contentText)
        .Ref("_buttonsField", &InGamePopup::_buttonsField)
        .Ref("_exampleButtonObject", &InGamePopup::_exampleButtonObject);
    engine::Reflect<TMPLinkHandler>("TMPLinkHandler");
}

}  // namespace game
