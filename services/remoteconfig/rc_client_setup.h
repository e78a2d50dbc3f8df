#pragma once
// What the remote-configuration client applies its values with: the game's settings and the layer's
// own values, written from the current snapshot. The client decides when and with which flags.
namespace game {

class IRCClientSetup {
  public:
    virtual ~IRCClientSetup() = default;
    // `isStartupApply`: the cached or default values at the client's start (no report);
    // `isAppResumeApply`: refresh only the layer's own values.
    virtual void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) = 0;
};

}  // namespace game
