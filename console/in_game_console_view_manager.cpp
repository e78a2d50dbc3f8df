/*
 * Runs queued routine factories as coroutines on one persistent object, and builds the console's
 * canvas, panels and corner button on that same object. Callers push into two queues of the shared
 * state under routinesMutex; the two runners, started when Dispatcher makes the object, pop the
 * entries and start them there. Initialize goes through Dispatcher as well, so the views and the
 * runners share one root. After that a click on the corner button moves to the next panel, and the
 * first exception notice recolours the button through the console's main-thread queue.
 */
#include "console/in_game_console_view_manager.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "console/commands_panel.h"
#include "console/console_shared.h"
#include "console/logs_panel.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace game {

namespace {

// Held per runtime through StaticState, so a new runtime begins with no dispatcher and no views.
struct DispatcherState {
    engine::Ref<InGameConsoleViewManager::InGameConsoleView> instance;
    bool viewsBuilt = false;
};

DispatcherState& State() {
    return engine::StaticState<DispatcherState>();
}

// Starts factories oldest first and does not wait for a started routine to finish, so a long one
// does not hold back those queued behind it.
engine::Routine PlainRunner(detail::ConsoleShared* shared,
                            InGameConsoleViewManager::InGameConsoleView* host) {
    auto hasWork = [shared] {
        std::lock_guard lock(shared->routinesMutex);
        return !shared->_mainThreadRoutines.empty();
    };
    for (;;) {
        co_await engine::Wait::Until(hasWork);
        InGameConsole::RoutineFactory factory;
        {
            std::lock_guard lock(shared->routinesMutex);
            // The predicate released the lock before this block took it, so the queue is tested
            // again; front() on an empty deque is undefined.
            if (shared->_mainThreadRoutines.empty()) continue;
            factory = std::move(shared->_mainThreadRoutines.front());
            shared->_mainThreadRoutines.pop_front();
        }
        // Runs after the lock is released, so a factory may itself queue routines and other
        // threads are not held up meanwhile. An empty factory is dropped.
        if (factory) host->StartCoroutine(factory());
    }
}

engine::Routine LoopRoutine(std::function<bool()> condition, InGameConsole::RoutineFactory factory) {
    for (;;) {
        co_await engine::Wait::Until(condition);
        // The factory is called anew each round because a finished coroutine cannot be resumed.
        // The condition is not tested while the routine runs, so rounds of one pair never overlap.
        co_await factory();
    }
}

// Each pair is popped once, since LoopRoutine then repeats by itself; queueing the same pair twice
// gives two independent loops.
engine::Routine LoopedRunner(detail::ConsoleShared* shared,
                             InGameConsoleViewManager::InGameConsoleView* host) {
    auto hasWork = [shared] {
        std::lock_guard lock(shared->routinesMutex);
        return !shared->_mainThreadLoopedRoutines.empty();
    };
    for (;;) {
        co_await engine::Wait::Until(hasWork);
        std::pair<std::function<bool()>, InGameConsole::RoutineFactory> pair;
        {
            std::lock_guard lock(shared->routinesMutex);
            if (shared->_mainThreadLoopedRoutines.empty()) continue;
            pair = std::move(shared->_mainThreadLoopedRoutines.front());
            shared->_mainThreadLoopedRoutines.pop_front();
        }
        // Both halves are needed, because calling an empty std::function throws; an incomplete
        // pair is dropped.
        if (pair.first && pair.second)
            host->StartCoroutine(LoopRoutine(std::move(pair.first), std::move(pair.second)));
    }
}

}  // namespace

void InGameConsoleViewManager::InGameConsoleView::SetLogsPanel(InGameConsoleLogsPanel* panel) {
    LogsPanel = panel;
    // A null panel leaves an empty reference in the map, which the switching code skips.
    PanelsDict[ActivePanelTypes::Logs] = panel ? panel->gameObject() : nullptr;
}

void InGameConsoleViewManager::InGameConsoleView::SetCommandsPanel(InGameConsoleCommandsPanel* panel) {
    CommandsPanel = panel;
    PanelsDict[ActivePanelTypes::Commands] = panel ? panel->gameObject() : nullptr;
}

void InGameConsoleViewManager::InGameConsoleView::OnSwitchingButtonClicked() {
    // None (0) goes to 1, Logs (1) to 2, and Commands (2) to 3 % 3 = 0, which is None again. The
    // count must grow with the enum, or a new panel is never reached.
    ActivePanel = static_cast<ActivePanelTypes>((static_cast<int>(ActivePanel) + 1) % kActivePanelTypeCount);
    // The entry for None holds no object, so at None the other panels are hidden and nothing is
    // shown.
    for (auto& [type, object] : PanelsDict)
        if (engine::GameObject* go = object.get()) go->SetActive(type == ActivePanel);
}

InGameConsoleViewManager::InGameConsoleView* InGameConsoleViewManager::Dispatcher() {
    DispatcherState& state = State();
    if (auto* view = state.instance.get()) return view;
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    engine::GameObject::DontDestroyOnLoad(root);
    auto* view = root->AddComponent<InGameConsoleView>();
    // Later calls return this view; should the reference become empty, the next call makes a new
    // root with its own runners.
    state.instance = view;
    detail::ConsoleShared* shared = &detail::Shared();
    view->StartCoroutine(PlainRunner(shared, view));
    view->StartCoroutine(LoopedRunner(shared, view));
    return view;
}

// Only looks the view up and never makes one: null without a runtime, or before Dispatcher has run
// in it.
InGameConsoleViewManager::InGameConsoleView* InGameConsoleViewManager::Instance() {
    auto* runtime = engine::Runtime::TryCurrent();
    auto* state = runtime ? runtime->TryStatics<DispatcherState>() : nullptr;
    return state ? state->instance.get() : nullptr;
}

void InGameConsoleViewManager::StartCoroutineOnMain(InGameConsole::RoutineFactory factory) {
    auto shared = detail::SharedFromAnyThread();
    // Without shared state there is no queue to hold the factory, so the request is dropped
    // silently.
    if (!shared) return;
    std::lock_guard lock(shared->routinesMutex);
    shared->_mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(std::function<bool()> condition,
                                                          InGameConsole::RoutineFactory factory) {
    auto shared = detail::SharedFromAnyThread();
    if (!shared) return;
    std::lock_guard lock(shared->routinesMutex);
    shared->_mainThreadLoopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

void InGameConsoleViewManager::Initialize() {
    DispatcherState& state = State();
    if (state.viewsBuilt) return;
    // Set before the building starts, so a nested or repeated call cannot add a second canvas or a
    // second exception subscription.
    state.viewsBuilt = true;
    InGameConsoleView* view = Dispatcher();
    engine::GameObject* root = view->gameObject();

    auto* canvas = root->AddComponent<engine::Canvas>();
    view->SetCanvas(canvas);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({2436, 1125});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32766;
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Canvas::ForceUpdateCanvases();

    view->SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(root->transform()));
    view->SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(root->transform()));

    engine::GameObject* buttonObject = engine::GameObject::Create("~_switchingButton", root->transform());
    auto* rect = engine::RequireRectTransform(*buttonObject);
    auto* image = buttonObject->AddComponent<engine::Image>();
    image->color = engine::Color{1, 1, 1, 0.05f};
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, 0});
    // An eighth of the shorter screen side: 2436 by 1125 gives 0.125 * 1125 = 140.625. It is read
    // once, so a later change of screen size does not alter the button.
    const float side =
        0.125f * static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    rect->SetSizeDelta({side, side});
    view->SetSwitchingButton(button);

    // The tint is raised on the logging thread; the recolouring waits for the main thread's drain.
    // Nothing resets the tint, so one queued recolouring is enough however many entries follow.
    engine::Ref<engine::Image> tinted = image;
    // Shared by pointer because copies of the handler must see one flag, and an atomic cannot be
    // copied into a std::function.
    auto queued = std::make_shared<std::atomic<bool>>(false);
    InGameConsole::ExceptionOccured().Subscribe([tinted, queued] {
        if (queued->exchange(true)) return;
        InGameConsole::RunOnMainThread([tinted] {
            // The image is looked up when the notice runs, as it may be gone by then. Alpha 1
            // turns the nearly transparent button solid.
            if (engine::Image* target = tinted.get()) target->color = engine::Color{1, 0, 1, 1};
        });
    });

    button->onClick.Clear();
    engine::Ref<InGameConsoleView> self = view;
    button->onClick.Subscribe([self] {
        if (InGameConsoleView* v = self.get()) v->OnSwitchingButtonClicked();
    });
}

}  // namespace game
