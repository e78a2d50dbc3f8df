/*
 * Builds the in-game panel that lists bound members by group, with widgets to read, change and
 * call them. InitializePanel creates the hidden panel and starts a scan thread, which sorts a
 * snapshot of the markers into a dictionary and hands it to a main-thread coroutine that adds the
 * rows over several frames. A click reaches CommandRow::Press, which picks the action by the
 * button's text; the row's editors then translate between widgets and bound values through
 * CommandValues. The static methods share one CommandsPanelStatics. Objects may be destroyed
 * between frames or clicks, so callbacks hold engine::Ref or weak pointers and check them before
 * use.
 */
#include "console/commands_panel.h"

#include <algorithm>
#include <cmath>

#include "console/in_game_console.h"
#include "console/view_building.h"
#include "engine/core/font.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

using Panel = InGameConsoleCommandsPanel;
using engine::BoundMemberKind;
using engine::Color;
using engine::TextAnchor;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr int kFontSize = 48;

// The state behind the panel's static methods. Rows are published before their controls exist, so
// while built is false a row may have a label but no editors or buttons. scanStarted is not
// cleared in this code, so one state gets one scan.
struct CommandsPanelStatics {
    engine::Ref<InGameConsoleCommandsPanel> instance;
    // Null until InitializeCommandItemsField starts. It is const because the scan thread creates
    // it and the main thread reads it afterwards.
    std::shared_ptr<const Panel::CommandsDictionary> commands;
    std::vector<std::shared_ptr<Panel::CommandRow>> rows;
    bool built = false;
    bool scanStarted = false;
    std::thread scan;

    CommandsPanelStatics() = default;
    CommandsPanelStatics(const CommandsPanelStatics&) = delete;
    CommandsPanelStatics& operator=(const CommandsPanelStatics&) = delete;
    // The scan never waits for the main thread, so it ends on its own.
    ~CommandsPanelStatics() {
        // Destroying a std::thread that is still joinable calls std::terminate, so the join must
        // come first. After FinishScan there is nothing left to join.
        if (scan.joinable()) scan.join();
    }
};

CommandsPanelStatics& Statics() {
    return engine::StaticState<CommandsPanelStatics>();
}

using detail::MakeRect;
using detail::Stretch;

// A container across the full width of its parent, hanging from its top edge.
void FullWidthRow(engine::RectTransform* rect, float height) {
    rect->SetPivot({0.5f, 1});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    // The anchors already span the parent's width, so a width delta of 0 means exactly that width.
    // Both anchors share one y, so the height is taken as given.
    rect->SetSizeDelta({0, height});
}

// Rows can be built while the panel is inactive, so the layout is computed again when the object
// is enabled. The callback holds a Ref and does nothing once the object is gone.
void RebuildOnEnable(engine::GameObject* object) {
    engine::Ref<engine::GameObject> target = object;
    object->AddComponent<OnEnableCallback>()->SetCallback([target] {
        if (engine::GameObject* o = target.get())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RequireRectTransform(*o));
    });
}

void SetupText(engine::Text* text, Color color, bool richText, TextAnchor alignment, bool bestFit) {
    text->SetFont(engine::Font::GetBuiltin("Arial"));
    text->SetFontSize(kFontSize);
    text->color = color;
    text->SetSupportRichText(richText);
    text->SetAlignment(alignment);
    text->SetResizeTextForBestFit(bestFit);
    // The size range matters for best fit only; otherwise the text stays at kFontSize.
    if (bestFit) {
        text->SetResizeTextMinSize(0);
        text->SetResizeTextMaxSize(300);
    }
}

// Lets a control take its size from its label: the group gives the label its preferred size and
// adds 15 on each side, and the caller's ContentSizeFitter adopts the sum. A label 100 wide makes
// a control 130 wide.
void ConfigureButtonLayout(engine::GameObject* object) {
    auto* layout = object->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetPadding({15, 15, 15, 15});
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
}

// Filters what can be typed and does not replace parsing. Signed and unsigned kinds share one
// filter, so sign and range are decided by CommandValues::Parse when the editor is read.
engine::CharacterValidation ValidationOf(engine::BoundKind kind) {
    switch (kind) {
        case engine::BoundKind::UInt:
        case engine::BoundKind::Int:
        case engine::BoundKind::Long:
        case engine::BoundKind::ULong:
            return engine::CharacterValidation::Integer;
        case engine::BoundKind::Float:
        case engine::BoundKind::Double:
            return engine::CharacterValidation::Decimal;
        default:
            return engine::CharacterValidation::None;
    }
}

// The names keep the order of the type's table, and that order becomes the dropdown's option
// index. The index is not the enum's number: Text returns the option's name and Parse looks the
// number up. A type without a name table gives an empty list.
std::vector<std::string> EnumNamesOf(const engine::BoundType& type) {
    std::vector<std::string> names;
    if (type.enumNames)
        for (auto& [name, value] : type.enumNames()) names.push_back(name);
    return names;
}

// The editor of a value of `type` in `parent`, or null for a type without one.
std::shared_ptr<CommandEditor> MakeEditor(const engine::BoundType& type, CommandValues::Editor rule,
                                          engine::Transform* parent) {
    auto editor = std::make_shared<CommandEditor>(type, rule);
    switch (type.kind) {
        case engine::BoundKind::Bool: {
            engine::Button* button =
                Panel::CreateButton(parent, "False", Panel::_boolToggleTextColor, Panel::_boolToggleBGColor);
            editor->toggle = button;
            editor->toggleText = button->GetComponentInChildren<engine::Text>();
            // The handler holds the editor weakly, so the button does not keep it alive; a click
            // after the row has been dropped does nothing.
            std::weak_ptr<CommandEditor> weak = editor;
            button->onClick.Subscribe([weak] {
                if (auto e = weak.lock()) e->Flip();
            });
            break;
        }
        case engine::BoundKind::Enum:
            editor->dropdown = Panel::CreateDropdown(parent, EnumNamesOf(type));
            break;
        case engine::BoundKind::Other:
            // Returned before a widget is created, so nothing is left behind in the parent.
            // Callers that can meet this kind must test for null.
            return nullptr;
        default:
            // Takes the integer and floating kinds and strings. The empty optionals select
            // CreateInputField's default colours.
            editor->input = Panel::CreateInputField(parent, {}, {}, ValidationOf(type.kind));
            break;
    }
    return editor;
}

}  // namespace

// ---- editors ------------------------------------------------------------------------------------

std::string CommandEditor::Text() const {
    // MakeEditor sets just one of toggle, input and dropdown, and these tests find out which one
    // this editor has. The toggle's text comes from _toggleValue and not from its label.
    if (toggle) return _toggleValue ? "True" : "False";
    if (engine::InputField* field = input.get()) return field->text();
    if (engine::Dropdown* list = dropdown.get()) {
        const auto& options = list->options();
        const int value = list->value();
        // An index outside the list, as with a dropdown that has no options, gives empty text.
        return value >= 0 && value < static_cast<int>(options.size())
                   ? options[static_cast<std::size_t>(value)].text
                   : std::string();
    }
    return {};
}

// Returns whether the text was taken. A toggle parses it at once and a dropdown needs an option
// with exactly that text, but an input field stores it unparsed, so true there does not mean that
// Read will accept it.
bool CommandEditor::SetText(std::string_view text) {
    if (toggle) {
        try {
            // The toggle exists only for BoundKind::Bool, for which Parse returns a bool or
            // throws, so std::get finds its alternative.
            const bool value = std::get<bool>(CommandValues::Parse(text, _type, _rule));
            if (value != _toggleValue) Flip();
            return true;
        } catch (const CommandArgumentError&) {
            return false;
        }
    }
    if (engine::InputField* field = input.get()) {
        field->SetText(text);
        return true;
    }
    if (engine::Dropdown* list = dropdown.get()) {
        const auto& options = list->options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].text != text) continue;
            list->SetValue(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Typed text is checked here, when a button needs the value, and not while it is being typed.
// Parse throws CommandArgumentError on bad text, which Press turns into a failed result.
engine::BoundValue CommandEditor::Read() const {
    if (toggle) return _toggleValue;
    return CommandValues::Parse(Text(), _type, _rule);
}

void CommandEditor::Show(const engine::BoundValue& value) {
    if (toggle) {
        // A value that holds no bool, such as an empty one, leaves the toggle as it was. Flip runs
        // only on a difference because it inverts and does not assign.
        if (const bool* on = std::get_if<bool>(&value); on && *on != _toggleValue) Flip();
        return;
    }
    const std::string text = CommandValues::ToText(value, _type);
    if (engine::InputField* field = input.get()) field->SetText(text);
    // An enum goes through SetText to find its option by name. A number without a name, say 7,
    // becomes the text "7"; if no option is called that, the selection stays where it was.
    if (dropdown) SetText(text);
}

// The one place here that changes _toggleValue after construction, so the label and the value that
// Read returns move together.
void CommandEditor::Flip() {
    _toggleValue = !_toggleValue;
    if (engine::Text* text = toggleText.get()) text->SetText(_toggleValue ? "True" : "False");
}

// ---- rows ---------------------------------------------------------------------------------------

engine::Button* Panel::CommandRow::FindButton(std::string_view text) const {
    // The match is exact and the first one wins. Null means either that no button has this text or
    // that the button has since been destroyed.
    for (const auto& [name, button] : buttons)
        if (name == text) return button.get();
    return nullptr;
}

// Entry point for clicks and for callers that name a button. The text is the key: AddButton
// subscribes with the button's own caption, so renaming a caption means changing it here too.
// Exceptions from the action are logged and returned as a failed result, so they do not reach the
// click handler.
CommandResult Panel::CommandRow::Press(std::string_view button) {
    const std::string what = "In-game console: \"" + data.Label + "\"";
    // Checked before the action is chosen, so a call from another thread touches neither the
    // widgets nor the bound member.
    if (std::this_thread::get_id() != _mainThread) {
        engine::Debug::LogError(what + ": commands run on the main thread only; nothing was changed");
        return {false, "not on the main thread"};
    }
    try {
        if (button == "Fetch") return Fetch();
        if (button == "Set") return Set();
        if (button == "Call") return Call();
        if (button == "Call Getter") return CallGetter();
        if (button == "Call Setter") return Set();  // a setter's one editor
        return {false, "no button \"" + std::string(button) + "\""};
    } catch (const CommandArgumentError& e) {
        // This handler must stay ahead of the std::exception one, which would otherwise catch the
        // error as its base class and log it as a failure of the member. Set and Call read their
        // editors before they touch the member, so bad text changes nothing.
        engine::Debug::LogError(what + ": " + e.what() + "; nothing was changed");
        return {false, e.what()};
    } catch (const engine::BoundValueError& e) {
        engine::Debug::LogError(what + ": " + e.what() + "; nothing was changed");
        return {false, e.what()};
    } catch (const std::exception& e) {
        // The member itself failed: logged with its trace like any exception of the game.
        engine::Debug::LogException(e, what);
        return {false, e.what()};
    } catch (...) {
        // Reached by thrown objects that do not derive from std::exception and so carry no message
        // to report.
        engine::Debug::Write(engine::LogType::Exception, what + ": unknown exception", {});
        return {false, "unknown exception"};
    }
}

// Reads the member and shows the value in the row's first editor, replacing text that was typed
// but not yet set. The returned text comes from the value itself and not from the widget.
CommandResult Panel::CommandRow::Fetch() {
    const engine::BoundMember& member = *data.Binding;
    if (!member.get || editors.empty()) return {false, "nothing to fetch"};
    const engine::BoundValue value = member.get();
    editors.front()->Show(value);
    return {true, CommandValues::ToText(value, member.type)};
}

// Serves both "Set" and "Call Setter". Read throws on bad text before member.set runs. The result
// is the parsed value written out again, so 1,5 typed for a float field returns 1.5; the member is
// not read back, so a change made by the setter itself does not show here.
CommandResult Panel::CommandRow::Set() {
    const engine::BoundMember& member = *data.Binding;
    if (!member.set || editors.empty()) return {false, "nothing to set"};
    const engine::BoundValue value = editors.front()->Read();
    member.set(value);
    return {true, CommandValues::ToText(value, member.type)};
}

CommandResult Panel::CommandRow::Call() {
    const engine::BoundMember& member = *data.Binding;
    if (!member.call) return {false, "nothing to call"};
    // Every argument is read before the call, so a bad one calls nothing.
    std::vector<engine::BoundValue> arguments;
    // BuildMember adds the editors in the order of member.parameters, and the arguments follow
    // that order.
    for (const auto& editor : editors) arguments.push_back(editor->Read());
    const engine::BoundValue result = member.call(arguments);
    // An empty result is reported as "done", since ToText would turn it into "null".
    return {true, std::holds_alternative<std::monostate>(result)
                      ? "done"
                      : CommandValues::ToText(result, member.type)};
}

// Shows the value in the label beside the button and leaves the setter's editor alone, so text
// typed there survives. The returned text lacks the "get result: " prefix.
CommandResult Panel::CommandRow::CallGetter() {
    const engine::BoundMember& member = *data.Binding;
    if (!member.get) return {false, "no getter"};
    const std::string text = CommandValues::ToText(member.get(), member.type);
    if (engine::Text* shown = getResult.get()) shown->SetText("get result: " + text);
    return {true, text};
}

// ---- the panel ----------------------------------------------------------------------------------

InGameConsoleCommandsPanel* Panel::Instance() {
    // Both lookups accept absence: without a current runtime or without panel statics the answer
    // is null. It is also null once the panel object has been destroyed.
    auto* runtime = engine::Runtime::TryCurrent();
    auto* statics = runtime ? runtime->TryStatics<CommandsPanelStatics>() : nullptr;
    return statics ? statics->instance.get() : nullptr;
}

const Panel::CommandsDictionary* Panel::Commands() {
    return Statics().commands.get();
}

const std::vector<std::shared_ptr<Panel::CommandRow>>& Panel::Rows() {
    return Statics().rows;
}

bool Panel::IsBuilt() {
    return Statics().built;
}

Panel::CommandRow* Panel::FindCommand(std::string_view group, std::string_view label, int occurrence) {
    for (const auto& row : Statics().rows)
        if (row->data.Group == group && row->data.Label == label && occurrence-- == 0) return row.get();
    return nullptr;
}

// Returns the existing panel if there is one, so repeated calls do not stack panels; the parent is
// then ignored.
InGameConsoleCommandsPanel* Panel::InitializePanel(engine::Transform* parent) {
    if (auto* existing = Instance()) return existing;
    engine::RectTransform* rect = MakeRect("~CommandsPanel", parent);
    auto* panel = rect->gameObject()->AddComponent<InGameConsoleCommandsPanel>();
    Statics().instance = panel;
    // The panel covers its parent except for the bottom tenth: in a parent 1080 high its lower
    // edge lies at 108.
    rect->SetAnchorMin({0, 0.1f});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->gameObject()->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.87f};

    engine::ScrollRect* scroll = detail::MakeScrollView("~CommandItemsScrollRect", rect, {0, 0}, {1, 1});
    auto* viewRect = static_cast<engine::RectTransform*>(scroll->transform());
    panel->_scrollCommandItemsField = scroll;

    engine::RectTransform* content = MakeRect("~CommandItemsScrollRectContent", viewRect);
    content->gameObject()->AddComponent<engine::Image>()->color = kClear;
    const float viewHeight = viewRect->rect().height;
    detail::TopContent(content, viewHeight);
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // One padding value is 7.5% of the view's height with the fraction cut off: a view 900 high
    // gives 67.5, so 67.
    layout->SetPadding({0, 0, static_cast<int>(0.075f * viewHeight), 0});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // The content grows to the height its rows ask for, which gives the scroll view something to
    // scroll.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::FitMode::PreferredSize);
    scroll->SetContent(content);
    panel->_commandsContentRT = content;

    engine::Ref<engine::RectTransform> shownContent = content;
    viewRect->gameObject()->AddComponent<OnEnableCallback>()->SetCallback([shownContent] {
        if (engine::RectTransform* c = shownContent.get())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    });

    rect->gameObject()->SetActive(false);
    // Comes last because the scan leads to InitializeCommandItemsField, which finds the panel
    // through Instance() and adds rows to its content; both must be set by then.
    GatherBindingInfo();
    return panel;
}

// Works on its argument alone and touches neither the statics nor the UI, which lets it run on the
// scan thread. An entry with two fitting marks appears twice in the result.
Panel::CommandsDictionary Panel::Scan(const std::vector<engine::BoundEntry>& entries) {
    using Pair = std::pair<const engine::BoundEntry*, const engine::BoundMark*>;
    // Three lists fix the order: methods, then properties, then fields, each in entry order. The
    // pairs point into entries, which must outlive this call.
    std::vector<Pair> methods, properties, fields;
    for (const engine::BoundEntry& entry : entries) {
        for (const engine::BoundMark& mark : entry.marks) {
            // A marker fits its own kind of member only.
            if (mark.kind != entry.member->kind) continue;
            auto& list = mark.kind == BoundMemberKind::Method     ? methods
                         : mark.kind == BoundMemberKind::Property ? properties
                                                                  : fields;
            list.emplace_back(&entry, &mark);
        }
    }
    CommandsDictionary dictionary;
    for (const auto* list : {&methods, &properties, &fields}) {
        for (const auto& [entry, mark] : *list) {
            const std::string& name = mark->group;
            // Groups keep the order in which they first turn up in the sorted lists. If a field
            // marked "A" is registered before a method marked "B", group B still comes first, as
            // methods are handled first.
            auto group = std::find_if(dictionary.begin(), dictionary.end(),
                                      [&name](const auto& g) { return g.first == name; });
            // insert returns the new group's position, so the push_back below works for new and
            // known groups alike.
            if (group == dictionary.end()) group = dictionary.insert(dictionary.end(), {mark->group, {}});
            group->second.push_back({mark->group, mark->label, entry->member});
        }
    }
    return dictionary;
}

void Panel::GatherBindingInfo() {
    auto& statics = Statics();
    if (statics.scanStarted) return;
    statics.scanStarted = true;
    // The snapshot is taken on the calling thread, before the new thread starts, and the lambda
    // keeps it for as long as Scan reads it. The thread builds the dictionary and passes it on,
    // leaving the statics and widgets to the main thread.
    statics.scan = std::thread([entries = engine::BindMarkers::Snapshot()] {
        auto commands = std::make_shared<const CommandsDictionary>(Scan(*entries));
        InGameConsole::RunCoroutineOnMainThread([commands] { return InitializeCommandItemsField(commands); });
    });
}

// Waits until the scan has handed over its result, not until the rows exist; IsBuilt tells that. A
// second call finds nothing to join and returns at once.
void Panel::FinishScan() {
    auto& statics = Statics();
    if (statics.scan.joinable()) statics.scan.join();
}

// The dictionary is taken by value so that the coroutine frame shares its ownership: the loops
// hold references into it across the waits, and a reference parameter could dangle after the first
// one.
engine::Routine Panel::InitializeCommandItemsField(std::shared_ptr<const CommandsDictionary> commands) {
    Statics().commands = commands;
    engine::Ref<InGameConsoleCommandsPanel> panel = Instance();
    int n = 0;
    for (const auto& [group, list] : *commands) {
        // The panel may have been destroyed during a wait, so it is tested again before its
        // content is used. Giving up here leaves built false.
        if (!panel) co_return;
        CreateText(panel->content(), kWhite, false, TextAnchor::MiddleCenter, false)->SetText(group);
        co_await engine::Wait::NextFrame();
        for (const CommandData& command : list) {
            if (!panel) co_return;
            auto row = std::make_shared<CommandRow>();
            row->data = command;
            engine::GameObject* container =
                CreateVerticalContainerLayoutGroup(panel->content(), TextAnchor::MiddleLeft,
                                                   n % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor);
            // Counted across groups, so the row colours go on alternating past a group heading.
            ++n;
            row->container = container;
            row->label = CreateText(container->transform(), kWhite, true, TextAnchor::MiddleCenter, false);
            row->label->SetText(command.Label);
            // Published one frame before BuildMember runs, so Rows() and FindCommand can return a
            // row that has no controls yet.
            Statics().rows.push_back(row);
            co_await engine::Wait::NextFrame();
            // The container is tested as well as the panel, since either may have gone during the
            // wait.
            if (!panel || !row->container) co_return;
            BuildMember(row, row->container->transform());
            co_await engine::Wait::NextFrame();
        }
    }
    // Reached when the loops ran to their end; with an empty dictionary that is at once.
    Statics().built = true;
}

void Panel::AddButton(const std::shared_ptr<CommandRow>& row, engine::Transform* parent,
                      std::string_view text, Color textColor) {
    engine::Button* button = CreateButton(parent, text, textColor, kWhite);
    std::weak_ptr<CommandRow> weak = row;
    // The name is copied because text is a view that may end with this call. The row is held
    // weakly, so the handler does not keep it alive.
    button->onClick.Subscribe([weak, name = std::string(text)] {
        if (auto r = weak.lock()) r->Press(name);
    });
    row->buttons.emplace_back(std::string(text), button);
}

void Panel::BuildMember(const std::shared_ptr<CommandRow>& row, engine::Transform* container) {
    const engine::BoundMember& member = *row->data.Binding;
    engine::Text* label = row->label.get();
    switch (member.kind) {
        case BoundMemberKind::Field: {
            // The tag is markup, which is why the row's label was created with rich text on: a
            // label "Speed" reads "Speed" followed by a bold italic [FIELD].
            label->SetText(label->text() + " <i><b>[FIELD]</b></i>");
            engine::GameObject* line =
                CreateHorizontalContainerLayoutGroup(container, _rowHeight, TextAnchor::MiddleLeft);
            // The container factory leaves child widths alone. Here the group controls them, so
            // that the input field's flexible width can take up the spare room.
            line->GetComponent<engine::HorizontalLayoutGroup>()->SetChildControlWidth(true);
            // A field of this kind gets no editor, so it shows its label and has no buttons.
            if (member.type.kind == engine::BoundKind::Other) break;
            AddButton(row, line->transform(), "Fetch", _fetchButtonColor);
            auto editor = MakeEditor(member.type, CommandValues::Editor::Field, line->transform());
            // The editor starts with the member's value at build time; later changes show up after
            // "Fetch".
            if (member.get) editor->Show(member.get());
            row->editors.push_back(editor);
            AddButton(row, line->transform(), "Set", _setButtonColor);
            break;
        }
        case BoundMemberKind::Method: {
            label->SetText(label->text() + " <i><b>[METHOD]</b></i>");
            // The table has two columns, so a named parameter puts its name in one cell and its
            // editor in the next.
            engine::GameObject* table = CreateTableContainerLayoutGroup(
                container, _rowHeight, TextAnchor::MiddleCenter, kClear, {0, 5});
            for (const engine::BoundParameter& parameter : member.parameters)
                if (auto editor = HandleParameterField(parameter, table->transform()))
                    row->editors.push_back(editor);
            engine::GameObject* line =
                CreateHorizontalContainerLayoutGroup(container, _rowHeight, TextAnchor::MiddleCenter);
            AddButton(row, line->transform(), "Call", _callButtonColor);
            break;
        }
        case BoundMemberKind::Property: {
            label->SetText(label->text() + " <i><b>[PROPERTY]</b></i>");
            auto makeLine = [&] {
                engine::GameObject* line =
                    CreateHorizontalContainerLayoutGroup(container, _rowHeight, TextAnchor::MiddleLeft);
                line->GetComponent<engine::HorizontalLayoutGroup>()->SetChildControlWidth(true);
                return line;
            };
            // A property gets a line for what it offers, so one without a setter shows the getter
            // line alone.
            if (member.get) {
                engine::GameObject* line = makeLine();
                AddButton(row, line->transform(), "Call Getter", _callButtonColor);
                row->getResult =
                    CreateText(line->transform(), kWhite, false, TextAnchor::MiddleCenter, false);
                row->getResult->SetText("get result: *Not Called Yet*");
            }
            if (member.set && !member.parameters.empty()) {
                engine::GameObject* line = makeLine();
                AddButton(row, line->transform(), "Call Setter", _callButtonColor);
                // This is the only editor a property row has, which is why Set can read
                // editors.front() for "Call Setter".
                if (auto editor = HandleParameterField(member.parameters.front(), line->transform()))
                    row->editors.push_back(editor);
            }
            break;
        }
    }
}

// Adds the name first and then the editor, the order in which the layout places them. It uses the
// Parameter rule, so commas in numbers are dropped. The result is null for a type without an
// editor.
std::shared_ptr<CommandEditor> Panel::HandleParameterField(const engine::BoundParameter& parameter,
                                                           engine::Transform* container) {
    if (!parameter.name.empty())
        CreateStretchText(container, kWhite, false, TextAnchor::MiddleCenter, false)
            ->SetText(parameter.name + ":");
    auto editor = MakeEditor(parameter.type, CommandValues::Editor::Parameter, container);
    if (editor && parameter.defaultValue) editor->Show(*parameter.defaultValue);
    return editor;
}

// ---- control factories --------------------------------------------------------------------------

engine::Button* Panel::CreateButton(engine::Transform* parent, std::string_view text,
                                    std::optional<Color> textColor, std::optional<Color> backgroundColor) {
    engine::RectTransform* rect = MakeRect("~commandPanelButton", parent);
    engine::GameObject* object = rect->gameObject();
    auto* image = object->AddComponent<engine::Image>();
    image->color = backgroundColor.value_or(kWhite);
    ConfigureButtonLayout(object);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* fitter = object->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    // MakeEditor finds this label with GetComponentInChildren to update a toggle's caption, so it
    // should remain the button's first text.
    engine::Text* label =
        CreateStretchText(rect, textColor.value_or(kBlack), false, TextAnchor::MiddleCenter, false);
    label->SetText(std::string(text));
    auto* labelFitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
    labelFitter->SetHorizontalFit(engine::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(engine::FitMode::PreferredSize);
    return button;
}

engine::InputField* Panel::CreateInputField(engine::Transform* parent, std::optional<Color> textColor,
                                            std::optional<Color> backgroundColor,
                                            engine::CharacterValidation validation) {
    engine::RectTransform* rect = MakeRect("~commandPanelInputField", parent);
    engine::GameObject* object = rect->gameObject();
    auto* image = object->AddComponent<engine::Image>();
    image->color = backgroundColor.value_or(kBlue);
    auto* field = object->AddComponent<engine::InputField>();
    field->SetTargetGraphic(image);
    field->SetCharacterValidation(validation);
    object->AddComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    engine::Text* text =
        CreateStretchText(rect, textColor.value_or(kWhite), false, TextAnchor::MiddleCenter, false);
    field->SetTextComponent(text);
    return field;
}

// Builds the closed control with its caption and a hidden template: a list holding a content area
// with one sample item. The item has a background, a selection image and a text, which the Toggle
// and SetItemText tie together. Absent colours fall back to white on blue for the caption and blue
// on white for the items.
engine::Dropdown* Panel::CreateDropdown(engine::Transform* parent, const std::vector<std::string>& options,
                                        std::optional<Color> textColor, std::optional<Color> backgroundColor,
                                        std::optional<Color> itemTextColor,
                                        std::optional<Color> itemBackgroundColor,
                                        std::optional<Color> selectedItemBackgroundColor) {
    engine::RectTransform* rect = MakeRect("~commandPanelDropdown", parent);
    engine::GameObject* object = rect->gameObject();
    auto* image = object->AddComponent<engine::Image>();
    image->color = backgroundColor.value_or(kBlue);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->SetTargetGraphic(image);
    object->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::FitMode::PreferredSize);
    ConfigureButtonLayout(object);
    engine::Text* caption =
        CreateStretchText(rect, textColor.value_or(kWhite), false, TextAnchor::MiddleCenter, false);
    auto* captionFitter = caption->gameObject()->AddComponent<engine::ContentSizeFitter>();
    captionFitter->SetHorizontalFit(engine::FitMode::PreferredSize);
    captionFitter->SetVerticalFit(engine::FitMode::PreferredSize);
    dropdown->SetCaptionText(caption);

    // The list: hidden, hanging from the dropdown's bottom edge, outside the layout, not masked.
    engine::RectTransform* list = MakeRect("~commandPanelDropdownSRect", rect);
    list->SetAnchorMin({0, 0});
    list->SetAnchorMax({1, 0});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, 0});
    // Room for one caption height per option and for at least one: with a caption 40 high, five
    // options make 200 and an empty list makes 40.
    list->SetSizeDelta(
        {0, caption->preferredHeight() * static_cast<float>(std::max<std::size_t>(options.size(), 1))});
    list->gameObject()->AddComponent<engine::ScrollRect>()->horizontal = false;
    // The dropdown's own layout group would otherwise place the list beside the caption as another
    // child.
    list->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    engine::RectTransform* listContent = MakeRect("~commandPanelDropdownContent", list);
    Stretch(listContent);
    listContent->gameObject()->AddComponent<engine::Image>()->color = kClear;
    list->gameObject()->GetComponent<engine::ScrollRect>()->SetContent(listContent);

    engine::RectTransform* item = MakeRect("~commandPanelDropdownItem", listContent);
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({0, caption->preferredHeight()});
    engine::RectTransform* itemBg = MakeRect("~commandPanelDropdownItemBG", item);
    Stretch(itemBg);
    auto* bgImage = itemBg->gameObject()->AddComponent<engine::Image>();
    bgImage->color = itemBackgroundColor.value_or(kWhite);
    engine::RectTransform* itemSelected = MakeRect("~commandPanelDropdownItemBGSelected", item);
    Stretch(itemSelected);
    auto* selectedImage = itemSelected->gameObject()->AddComponent<engine::Image>();
    selectedImage->color = selectedItemBackgroundColor.value_or(kGrey);
    auto* toggle = item->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(bgImage);
    toggle->SetGraphic(selectedImage);
    engine::Text* itemText =
        CreateStretchText(item, itemTextColor.value_or(kBlue), false, TextAnchor::MiddleCenter, false);
    dropdown->SetTemplate(list);
    dropdown->SetItemText(itemText);

    // Options keep the order given, so the indexes used by CommandEditor match the list from
    // EnumNamesOf.
    std::vector<engine::OptionData> data;
    for (const std::string& option : options) data.push_back({option, nullptr});
    dropdown->SetOptions(std::move(data));
    dropdown->RefreshShownValue();
    // Readied now rather than at the first opening; its canvas sorts above the console's own.
    if (dropdown->PrepareTemplate())
        if (auto* canvas = list->gameObject()->GetComponent<engine::Canvas>()) canvas->sortingOrder = 32767;
    return dropdown;
}

// Makes a text on its own object that is as wide as its content. A missing colour means white
// here, but black in CreateStretchText.
engine::Text* Panel::CreateText(engine::Transform* parent, std::optional<Color> color, bool richText,
                                TextAnchor alignment, bool bestFit) {
    engine::RectTransform* rect = MakeRect("~text", parent);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    SetupText(text, color.value_or(kWhite), richText, alignment, bestFit);
    rect->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::FitMode::PreferredSize);
    return text;
}

engine::Text* Panel::CreateStretchText(engine::Transform* parent, std::optional<Color> color, bool richText,
                                       TextAnchor alignment, bool bestFit) {
    engine::RectTransform* rect = MakeRect("~innerText", parent);
    Stretch(rect);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    SetupText(text, color.value_or(kBlack), richText, alignment, bestFit);
    // The text covers its parent, so it must not catch the pointer in place of the button or field
    // beneath it.
    text->raycastTarget = false;
    return text;
}

engine::GameObject* Panel::CreateHorizontalContainerLayoutGroup(engine::Transform* parent, float rowHeight,
                                                                TextAnchor childAlignment,
                                                                std::optional<Color> backgroundColor) {
    engine::RectTransform* rect = MakeRect("~commandPanelHContainer", parent);
    engine::GameObject* object = rect->gameObject();
    object->AddComponent<engine::Image>()->color = backgroundColor.value_or(kClear);
    FullWidthRow(rect, rowHeight);
    auto* layout = object->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(childAlignment);
    layout->SetSpacing(25);
    layout->SetPadding({25, 25, 15, 15});
    layout->SetChildForceExpandWidth(true);
    layout->SetChildControlHeight(true);
    // Children keep their own widths by default, as the "Call" button does; the lines for fields
    // and properties turn this on afterwards.
    layout->SetChildControlWidth(false);
    RebuildOnEnable(object);
    return object;
}

engine::GameObject* Panel::CreateVerticalContainerLayoutGroup(engine::Transform* parent,
                                                              TextAnchor childAlignment,
                                                              std::optional<Color> backgroundColor) {
    engine::RectTransform* rect = MakeRect("~commandPanelVContainer", parent);
    engine::GameObject* object = rect->gameObject();
    object->AddComponent<engine::Image>()->color = backgroundColor.value_or(kClear);
    // The height starts at 0 because the layout group of the panel's content controls its
    // children's heights and sets it from what the row asks for.
    FullWidthRow(rect, 0);
    auto* layout = object->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetChildAlignment(childAlignment);
    layout->SetSpacing(25);
    layout->SetPadding({25, 25, 15, 15});
    layout->SetChildControlWidth(true);
    // The lines inside keep the height they were created with, such as the row height passed to
    // FullWidthRow.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    RebuildOnEnable(object);
    return object;
}

engine::GameObject* Panel::CreateTableContainerLayoutGroup(engine::Transform* parent, float rowHeight,
                                                           TextAnchor childAlignment,
                                                           std::optional<Color> backgroundColor,
                                                           glm::vec2 spacing) {
    engine::RectTransform* rect = MakeRect("~commandPanelGContainer", parent);
    engine::GameObject* object = rect->gameObject();
    object->AddComponent<engine::Image>()->color = backgroundColor.value_or(kClear);
    FullWidthRow(rect, rowHeight);
    auto* grid = object->AddComponent<engine::GridLayoutGroup>();
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    float parentWidth = 0;
    if (auto* parentRect = dynamic_cast<engine::RectTransform*>(parent))
        parentWidth = parentRect->rect().width;
    // Half the parent's width per cell, so two columns fill it when the horizontal spacing is 0: a
    // parent 800 wide gives cells of 400. The width is read once, at creation, and a parent
    // without a RectTransform gives 0.
    grid->SetCellSize({parentWidth / 2, rowHeight});
    grid->SetSpacing(spacing);
    grid->SetChildAlignment(childAlignment);
    grid->SetPadding({0, 0, 15, 15});
    // Replaces the initial row height with what the grid needs. Three rows of 60 with a spacing of
    // 5 and a padding of 15 above and below make 180 + 10 + 30 = 220.
    object->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    RebuildOnEnable(object);
    return object;
}

}  // namespace game
