#pragma once
// A small message popup that can be shown over any scene: a title, a content text, any number of extra
// buttons and a closing button, built from the authored template "InGamePopups/InGamePopupTemplate"
// (its root carries `InGamePopup`). Each ShowPopup makes a new popup object that lives, across scene
// loads, until its close button is tapped; at most kMaxOpenPopups are open at once, so a flood of
// messages closes the oldest ones. `TMPLinkHandler` opens the web link tapped in a rich text.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
class Template;
}

namespace game {

class InGamePopup : public engine::Behaviour {
  public:
    using TextStyling = std::function<void(engine::Text*)>;

    struct TitleInfo {
        std::string Text;
        TextStyling Styling;
        TitleInfo() = default;
        TitleInfo(std::string text, TextStyling styling = {})
            : Text(std::move(text)), Styling(std::move(styling)) {}
    };
    struct ContentInfo : TitleInfo {
        using TitleInfo::TitleInfo;
    };
    struct ButtonInfo {
        std::string Text;
        std::function<void()> ClickAction;
        TextStyling Styling;
        bool notDefault = false;
        ButtonInfo() = default;
        ButtonInfo(std::string text, std::function<void()> clickAction = {}, TextStyling styling = {})
            : Text(std::move(text)),
              ClickAction(std::move(clickAction)),
              Styling(std::move(styling)),
              notDefault(true) {}
        bool IsDefault() const { return !notDefault; }
    };

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _bgBlocker;
    engine::Ref<engine::RectTransform> _popupWindowRT;
    engine::Ref<engine::Image> _popupWindowBG;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _contentText;
    engine::Ref<engine::RectTransform> _buttonsField;
    engine::Ref<engine::GameObject> _exampleButtonObject;

    // Fills this popup: the texts, a copy of the example button per extra button in order, then the
    // close button ("OK" when it is the default value), which runs its action and closes the popup.
    void ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                   const std::vector<ButtonInfo>& buttons);
    // The buttons made by ShowPopup, the close button last.
    const std::vector<engine::Ref<engine::Button>>& shownButtons() const { return _shownButtons; }

    void Awake() override;
    void Start() override { OnStart(); }
    virtual void OnAwake() {}
    virtual void OnStart() {}

  private:
    engine::Button* AddButton(const ButtonInfo& info);

    std::vector<engine::Ref<engine::Button>> _shownButtons;
};

struct InGamePopups {
    static constexpr std::string_view kTemplatePath = "InGamePopups/InGamePopupTemplate";
    static constexpr std::string_view kFallbackFontPath = "InGamePopups/ChineseFont";
    static constexpr std::size_t kMaxOpenPopups = 8;

    // A new popup made from the current template, filled and shown; null (with an error logged) when
    // there is no template.
    static InGamePopup* ShowPopup(const InGamePopup::TitleInfo& title,
                                  const InGamePopup::ContentInfo& content,
                                  const InGamePopup::ButtonInfo& closeButton,
                                  const std::vector<InGamePopup::ButtonInfo>& buttons);
    // The template in use: on first use the one of the resources (none when it is missing or its root
    // has no InGamePopup, which is logged as "Popup Template is NULL!").
    static std::shared_ptr<const engine::Template> _currentTemplate();
    // Installs a template whose root carries InGamePopup: texts without a font get the default font;
    // with the flag the template becomes current and the fallback font of the resources is added (once)
    // to the fallbacks of the font of its first text. Without the flag it only completes the fonts.
    static void SetPopupTemplate(std::shared_ptr<const engine::Template> popupTemplate,
                                 bool forceAddChineseFallbackFontOfThePackage);
    // The popups open now, oldest first.
    static std::vector<InGamePopup*> OpenPopups();
};

// On a rich text: a tap on a link opens its id as a web address (http or https only).
class TMPLinkHandler : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

void RegisterInGamePopupTypes();

}  // namespace game
