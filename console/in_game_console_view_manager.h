#pragma once
// The console's main-thread dispatcher and its visible frame. The dispatcher is the hidden persistent
// object "~InGameConsole" whose two runners start queued routines on the main thread; on an allowed
// device `Initialize` adds an overlay canvas to it with the logs and commands panels and a nearly
// invisible corner button that cycles no panel, logs, commands.
#include <functional>
#include <map>
#include <utility>

#include "console/in_game_console.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace game {

class InGameConsoleLogsPanel;
class InGameConsoleCommandsPanel;

class InGameConsoleViewManager {
  public:
    static constexpr const char* kRootName = "~InGameConsole";
    enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };
    static constexpr int kActivePanelTypeCount = 3;

    class InGameConsoleView : public engine::Behaviour {
      public:
        engine::Ref<engine::Canvas> Canvas;
        engine::Ref<engine::Button> SwitchingButton;
        engine::Ref<InGameConsoleLogsPanel> LogsPanel;
        engine::Ref<InGameConsoleCommandsPanel> CommandsPanel;
        std::map<ActivePanelTypes, engine::Ref<engine::GameObject>> PanelsDict{
            {ActivePanelTypes::None, engine::Ref<engine::GameObject>()}};
        ActivePanelTypes ActivePanel = ActivePanelTypes::None;

        void SetCanvas(engine::Canvas* canvas) { Canvas = canvas; }
        void SetSwitchingButton(engine::Button* button) { SwitchingButton = button; }
        void SetActivePanel(ActivePanelTypes panel) { ActivePanel = panel; }
        void SetLogsPanel(InGameConsoleLogsPanel* panel);
        void SetCommandsPanel(InGameConsoleCommandsPanel* panel);
        // The corner button's click: the next panel in the cycle, only that one shown.
        void OnSwitchingButtonClicked();
    };

    // Queue a routine for the main thread; any thread. The first use on the main thread makes the
    // hidden root object and its runners.
    static void StartCoroutineOnMain(InGameConsole::RoutineFactory factory);
    // Queue a pair that runs `factory`'s routine to its end each time `condition` holds, forever.
    static void StartLoopedCoroutineOnMain(std::function<bool()> condition,
                                           InGameConsole::RoutineFactory factory);
    // The root object's component, made on first use (main thread).
    static InGameConsoleView* Dispatcher();
    static InGameConsoleView* Instance();

    // Builds the views on the root object; once, main thread (the gate calls it on an allowed device).
    static void Initialize();
};

}  // namespace game
