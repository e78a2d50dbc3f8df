#pragma once
// The console's commands panel: every static member of the program that carries a bind marker
// (engine/reflect/bind_markers.h), grouped under the marker's group, with controls to fetch and set a
// field, call a property's getter and setter, and call a method with typed arguments. The marks are
// read on a worker thread; the rows are then built on the main thread, one step a frame; every
// member is read, written and called on the main thread.
//
// A text that does not parse as its member's type is reported in the console's log as an error and
// changes nothing; an exception thrown by a bound member is logged as an exception. Neither leaves
// the tap that caused it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "console/command_values.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/core/routine.h"
#include "engine/reflect/bind_markers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"

namespace game {

// Runs its action each time its object becomes enabled.
class OnEnableCallback : public engine::Behaviour {
  public:
    void SetCallback(std::function<void()> action) { _action = std::move(action); }
    void OnEnable() override {
        if (_action) _action();
    }

  private:
    std::function<void()> _action;
};

// What one tap on a command's button showed or did, or why it changed nothing.
struct CommandResult {
    bool ok = true;
    std::string text;
};

// One editor of a command: a true/false toggle button, an input field or a dropdown.
class CommandEditor {
  public:
    CommandEditor(engine::BoundType type, CommandValues::Editor rule) : _type(std::move(type)), _rule(rule) {}

    const engine::BoundType& type() const { return _type; }
    // The editor's current text ("True"/"False" for a toggle, the caption for a dropdown).
    std::string Text() const;
    // Types the text into an input field, or picks the toggle state or the option of that name; false
    // when a toggle or dropdown has no such choice.
    bool SetText(std::string_view text);
    // The editor's value as the member's type; throws CommandArgumentError when the text does not parse.
    engine::BoundValue Read() const;
    // Shows a member's value (the "Fetch" of a field).
    void Show(const engine::BoundValue& value);
    void Flip();

    engine::Ref<engine::Button> toggle;
    engine::Ref<engine::Text> toggleText;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Dropdown> dropdown;

  private:
    engine::BoundType _type;
    CommandValues::Editor _rule;
    bool _toggleValue = false;
};

class InGameConsoleCommandsPanel : public engine::Behaviour {
  public:
    struct CommandData {
        std::string Group;
        std::string Label;
        std::shared_ptr<const engine::BoundMember> Binding;
    };
    // Groups in the order in which they were first met, each with its commands.
    using CommandsDictionary = std::vector<std::pair<std::string, std::vector<CommandData>>>;

    // One built command: its controls and the actions behind its buttons (main thread only).
    class CommandRow {
      public:
        CommandData data;
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::Text> label;
        // A field's editor; a method's, one per parameter with an editor; a property setter's.
        std::vector<std::shared_ptr<CommandEditor>> editors;
        engine::Ref<engine::Text> getResult;
        std::vector<std::pair<std::string, engine::Ref<engine::Button>>> buttons;

        engine::Button* FindButton(std::string_view text) const;
        // The action of the button with this text ("Fetch", "Set", "Call", "Call Getter", "Call Setter").
        CommandResult Press(std::string_view button);

      private:
        friend class InGameConsoleCommandsPanel;
        CommandResult Fetch();
        CommandResult Set();
        CommandResult Call();
        CommandResult CallGetter();
        std::thread::id _mainThread = std::this_thread::get_id();
    };

    static constexpr float _rowHeight = 96;
    static constexpr engine::Color _containerOddBGColor{0.4f, 0.2f, 0.7f, 1};
    static constexpr engine::Color _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
    static constexpr engine::Color _fetchButtonColor{1, 0.4f, 0.4f, 1};
    static constexpr engine::Color _setButtonColor{0, 0, 1, 1};
    static constexpr engine::Color _callButtonColor{1, 0.5f, 1, 1};
    static constexpr engine::Color _boolToggleTextColor{0, 1, 1, 1};
    static constexpr engine::Color _boolToggleBGColor{0.5f, 0.5f, 0.5f, 1};

    // Builds the panel under `parent` once (inactive) and starts the scan; later calls return it.
    static InGameConsoleCommandsPanel* InitializePanel(engine::Transform* parent);
    static InGameConsoleCommandsPanel* Instance();
    // Reads the marks on a new thread, then queues the row builder for the main thread.
    static void GatherBindingInfo();
    // Waits until the scan has queued the row builder (tests, the program's scripted commands).
    static void FinishScan();
    static engine::Routine InitializeCommandItemsField(std::shared_ptr<const CommandsDictionary> commands);
    // The scanned commands (null until the builder has started), and the rows built so far.
    static const CommandsDictionary* Commands();
    static const std::vector<std::shared_ptr<CommandRow>>& Rows();
    // True once every row is built.
    static bool IsBuilt();
    // The `occurrence`-th row with this group and label (a member with two markers has two rows).
    static CommandRow* FindCommand(std::string_view group, std::string_view label, int occurrence = 0);
    // The scan itself, over a snapshot of the marks (any thread; touches no object).
    static CommandsDictionary Scan(const std::vector<engine::BoundEntry>& entries);

    // The label and editor of one method or setter parameter; the editor reads its current value.
    static std::shared_ptr<CommandEditor> HandleParameterField(const engine::BoundParameter& parameter,
                                                               engine::Transform* container);

    static engine::Button* CreateButton(engine::Transform* parent, std::string_view text,
                                        std::optional<engine::Color> textColor = {},
                                        std::optional<engine::Color> backgroundColor = {});
    static engine::InputField* CreateInputField(engine::Transform* parent,
                                                std::optional<engine::Color> textColor,
                                                std::optional<engine::Color> backgroundColor,
                                                engine::CharacterValidation validation);
    static engine::Dropdown* CreateDropdown(engine::Transform* parent,
                                            const std::vector<std::string>& options,
                                            std::optional<engine::Color> textColor = {},
                                            std::optional<engine::Color> backgroundColor = {},
                                            std::optional<engine::Color> itemTextColor = {},
                                            std::optional<engine::Color> itemBackgroundColor = {},
                                            std::optional<engine::Color> selectedItemBackgroundColor = {});
    static engine::Text* CreateText(engine::Transform* parent, std::optional<engine::Color> color,
                                    bool richText, engine::TextAnchor alignment, bool bestFit);
    static engine::Text* CreateStretchText(engine::Transform* parent, std::optional<engine::Color> color,
                                           bool richText, engine::TextAnchor alignment, bool bestFit);
    static engine::GameObject* CreateHorizontalContainerLayoutGroup(
        engine::Transform* parent, float rowHeight, engine::TextAnchor childAlignment,
        std::optional<engine::Color> backgroundColor = {});
    static engine::GameObject* CreateVerticalContainerLayoutGroup(
        engine::Transform* parent, engine::TextAnchor childAlignment,
        std::optional<engine::Color> backgroundColor = {});
    static engine::GameObject* CreateTableContainerLayoutGroup(
        engine::Transform* parent, float rowHeight, engine::TextAnchor childAlignment,
        std::optional<engine::Color> backgroundColor = {}, glm::vec2 spacing = {0, 0});

    engine::ScrollRect* scrollRect() const { return _scrollCommandItemsField.get(); }
    engine::RectTransform* content() const { return _commandsContentRT.get(); }

  private:
    static void BuildMember(const std::shared_ptr<CommandRow>& row, engine::Transform* container);
    static void AddButton(const std::shared_ptr<CommandRow>& row, engine::Transform* parent,
                          std::string_view text, engine::Color textColor);

    engine::Ref<engine::ScrollRect> _scrollCommandItemsField;
    engine::Ref<engine::RectTransform> _commandsContentRT;
};

}  // namespace game
