#pragma once
// Stand-in for the ad mediation SDK's consent state and consent dialog: whether the user has
// consented, whether the dialog applies to this user, and how the dialog ends when shown (consent,
// refusal, or never dismissed).
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/sim_clock.h"

namespace sdk {

enum class ConsentDismissal { Consent, Deny, Never };

struct ConsentScript {
    bool hasUserConsent = false;
    bool dialogApplies = false;
    ConsentDismissal dismissal = ConsentDismissal::Consent;
    Latency latency{};  // from showing the dialog to its dismissal

    // {"hasUserConsent": bool, "dialogApplies": bool, "dismissal": "consent"|"deny"|"never",
    // "latencyFrames": int, "latencySeconds": number}; every member is optional.
    static std::optional<ConsentScript> FromJson(const nlohmann::json& json, std::string& error);
};

class ConsentDialog {
  public:
    static constexpr std::string_view kSdk = "consent";
    static ConsentDialog& Current();

    void SetScript(ConsentScript script) { _script = script; }
    bool HasUserConsent() const { return _script.hasUserConsent; }
    bool DialogApplies() const { return _script.dialogApplies; }
    // `onDismissed` runs when the user closes the dialog; a consent given there is then reported by
    // HasUserConsent.
    void ShowDialog(std::function<void()> onDismissed);

  private:
    ConsentScript _script;
};

}  // namespace sdk
