/*
 * Reads a consent script from JSON and plays out the dialog it describes: showing the dialog
 * records the call, and the simulated clock applies the scripted outcome later. The script doubles
 * as live state, because a consent overwrites its hasUserConsent, which HasUserConsent reports.
 */
#include "sdk/consent.h"

#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

std::optional<ConsentScript> ConsentScript::FromJson(const nlohmann::json& json, std::string& error) {
    ScriptReader read(json, "$", error);
    ConsentScript script;
    read.Bool("hasUserConsent", script.hasUserConsent);
    read.Bool("dialogApplies", script.dialogApplies);
    int dismissal = static_cast<int>(script.dismissal);
    // The names stand in the enum's order because Choice hands back an index: "deny" gives 1,
    // which casts to Deny.
    read.Choice("dismissal", {"consent", "deny", "never"}, dismissal);
    script.dismissal = static_cast<ConsentDismissal>(dismissal);
    read.Delay(script.latency);
    if (!read.Finish()) return std::nullopt;
    return script;
}

ConsentDialog& ConsentDialog::Current() {
    return engine::StaticState<ConsentDialog>();
}

void ConsentDialog::ShowDialog(std::function<void()> onDismissed) {
    Recorder::Current().Add(kSdk, "showConsentDialog", "");
    if (_script.dismissal == ConsentDismissal::Never) return;
    SimClock::Current().Deliver(_script.latency, [this, onDismissed = std::move(onDismissed)] {
        const bool consented = _script.dismissal == ConsentDismissal::Consent;
        // Set before onDismissed runs, so the callback already sees the new state. A denial leaves
        // an earlier consent in place.
        if (consented) _script.hasUserConsent = true;
        Recorder::Current().Add(kSdk, "consentDialogDismissed", "", {{"consented", consented}});
        onDismissed();
    });
}

}  // namespace sdk
