/*
 * Maps the consent SDK's state and dialog to one status, handed to the caller's callback.
 */
#include "services/sdk/gdpr_manager.h"

#include <stdexcept>

#include "sdk/consent.h"

namespace game {

bool GDPRManager::ShouldShowConsentDialog() {
    return sdk::ConsentDialog::Current().DialogApplies();
}

bool GDPRManager::CanCollectPersonalInfo() {
    return sdk::ConsentDialog::Current().HasUserConsent();
}

void GDPRManager::HandleConsent(std::function<void(Consent::Status)> onComplete) {
    // Consent is tested first, so a user who already gave it is not asked again, even where the
    // dialog applies.
    if (CanCollectPersonalInfo()) {
        onComplete(Consent::Status::Consented);
        return;
    }
    if (!ShouldShowConsentDialog()) {
        onComplete(Consent::Status::Unknown);
        return;
    }
    sdk::ConsentDialog::Current().ShowDialog([this, onComplete = std::move(onComplete)] {
        // The choice is read back from the SDK once the dialog completes.
        onComplete(CanCollectPersonalInfo() ? Consent::Status::Consented : Consent::Status::Denied);
    });
}

Consent::Status GDPRManager::GetCurrentConsentStatus() {
    throw std::logic_error("GDPRManager::GetCurrentConsentStatus is not supported");
}

}  // namespace game
