#pragma once
// The consent manager: the ad mediation SDK's consent state and dialog behind the layer's own
// interface. Its result decides whether attribution and analytics may collect personal data.
#include <functional>

namespace game {

struct Consent {
    enum class Status { Unknown = 0, Denied = 1, DoNotTrack = 2, PotentialWhitelist = 3, Consented = 4 };
};

class IGDPRManager {
  public:
    virtual ~IGDPRManager() = default;
    // The SDK's consent dialog applies to this user.
    virtual bool ShouldShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    // Completes with Consented at once for a user who consented, after the dialog when it applies
    // (Consented or Denied, as the user chose), else with Unknown. A dialog never dismissed never
    // completes.
    virtual void HandleConsent(std::function<void(Consent::Status)> onComplete) = 0;
    // Not supported: throws.
    virtual Consent::Status GetCurrentConsentStatus() = 0;
};

class GDPRManager : public IGDPRManager {
  public:
    bool ShouldShowConsentDialog() override;
    bool CanCollectPersonalInfo() override;
    void HandleConsent(std::function<void(Consent::Status)> onComplete) override;
    Consent::Status GetCurrentConsentStatus() override;
};

}  // namespace game
