#pragma once
// The app backend's notification, authentication, cloud-messaging and document-store services as the
// layer starts them: they carry no behaviour beyond their readiness flags.
#include <string_view>

#include "engine/core/event.h"

namespace game {

class NotificationManager {
  public:
    static bool IsInitialized();
    // A handler added once the service is ready is called at once.
    static engine::OneShotEvent<>& Initialized();
    static void Initialize();
};

class FirebaseAuthManager {
  public:
    static bool IsInited();
    static void Initialize();
};

class FCMManager {
  public:
    static void Initialize() {}
};

class FirestoreManager {
  public:
    static void Initialize() {}
};

}  // namespace game
