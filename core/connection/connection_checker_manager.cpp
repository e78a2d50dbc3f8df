/*
 * Keeps the current checker in runtime state and passes popup requests on to the scene's
 * no-connection popup. Initialize has to run first, since it stores the instance and fills in a
 * popup reference that was not authored. The online check needs neither, as it asks the engine
 * directly.
 */
#include "core/connection/connection_checker_manager.h"

#include "engine/core/application.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct ConnectionCheckerStatics {
    engine::Ref<ConnectionCheckerManager> instance;
};
ConnectionCheckerStatics& S() {
    return engine::StaticState<ConnectionCheckerStatics>();
}
}  // namespace

void ConnectionCheckerManager::Initialize() {
    // Stored before the popup lookup, so the instance can be reached even when the scene has no
    // popup.
    S().instance = this;
    if (!_noConnectionPopupUI)
        _noConnectionPopupUI = engine::GameObject::FindObjectOfType<NoConnectionPopupUI>(true);
    if (!_noConnectionPopupUI)
        engine::Debug::LogError(
            "ConnectionCheckerManager: the scene has no NoConnectionPopupUI; offline starts show nothing");
}

ConnectionCheckerManager* ConnectionCheckerManager::Instance() {
    return S().instance.get();
}

bool ConnectionCheckerManager::CheckIsConnectionValid() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ConnectionCheckerManager::OpenPopup() {
    // Without a popup the request is dropped silently; Initialize has already logged the error.
    if (NoConnectionPopupUI* popup = _noConnectionPopupUI.get()) popup->Open(true);
}

void ConnectionCheckerManager::ClosePopup() {
    if (NoConnectionPopupUI* popup = _noConnectionPopupUI.get()) popup->Close();
}

}  // namespace game
