#pragma once
// The telemetry layer's small configuration assets: the build number reported with every
// advertising-identifier answer, and the store identifier the review flow is configured with.
#include <string>

namespace game {

class EditorRetrievedData {
  public:
    // The run's asset: the one the service root was authored with, else a new one (build -1).
    static EditorRetrievedData& Current();
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

  private:
    int _buildNumber = -1;
};

struct RatingSystemConfig {
    std::string appleAppID;  // the application's id in the other platform's store; not read here
};

}  // namespace game
