#pragma once
// Applies the remote-configuration snapshot: the game's settings in GameConfig (from cached or
// default values at the client's start and once more from the start-up answer), the layer's own
// interstitial show gap, and, after every apply but the start-up one, the report of which
// configuration is in use.
#include "services/remoteconfig/rc_client_setup.h"

namespace game {

class RCClientSetup : public IRCClientSetup {
  public:
    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) override;
    void ApplySettingsOnApplicationStart();
    void ApplySettingsOnApplicationResumed() {}

    // The client of this run applies its values through a new RCClientSetup.
    static void Install();
};

}  // namespace game
