#pragma once
// Answers whether the device is online and shows or hides the no-connection popup; the level flow
// keeps that popup up while a level starts offline. One of the boot object's managers.
#include "core/connection/no_connection_popup_ui.h"
#include "engine/core/component.h"

namespace game {

class ConnectionCheckerManager : public engine::Behaviour {
  public:
    // Authored; when absent, Initialize looks the popup up in the scene.
    engine::Ref<NoConnectionPopupUI> _noConnectionPopupUI;

    // Stores the instance; called last by the boot object.
    void Initialize();
    static ConnectionCheckerManager* Instance();

    // A carrier data network and a local network both count as online.
    static bool CheckIsConnectionValid();
    // Forced, so that an unfinished patient dialogue does not hold it back.
    void OpenPopup();
    // Closing a closed popup does nothing.
    void ClosePopup();
};

}  // namespace game
