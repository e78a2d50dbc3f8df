#pragma once
// The app backend's notification, authentication, cloud-messaging and document-store services as the
// layer starts them: they carry no behaviour beyond their readiness flags and the document store's reads.
#include <string_view>

#include "engine/core/event.h"
#include "sdk/app_backend.h"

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
    // Reads one field group of a document; `callback` gets its fields, or none when the read failed.
    // Nothing in this build's store answers.
    static void GetDocumentFromFireStore(std::string_view collection, std::string_view document,
                                         std::string_view documentIdentifier,
                                         sdk::DocumentStore::Answer callback, bool forceServer = true);
};

}  // namespace game
