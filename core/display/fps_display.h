#pragma once
// Debug helpers of the display: the frame-time overlay that also drops the quality level once when
// the game runs slowly after start-up, the current game's label, a camera placement for known screen
// sizes, and a slow-motion switch.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class FPSDisplay : public engine::Behaviour {
  public:
    static constexpr float kQualityCheckDelay = 8;
    static constexpr float kSlowFrameRate = 23;

    // Authored.
    std::string _buildNote = "T1_32_2";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    float FrameRate() const { return _frameRate; }

  private:
    engine::Routine DropQualityWhenSlow();

    float _deltaTime = 0;
    float _frameRate = 0;
    std::string _testName;
};

class GameNameGuiDisplay : public engine::Behaviour {
  public:
    void OnGUI() override;
};

enum class IphoneAspectRatios { Default = 0, IphoneXXsXrXsMax = 1, AllIpads = 2 };

struct DeviceScreenConfigures {
    IphoneAspectRatios Devices = IphoneAspectRatios::Default;
    glm::vec3 CameraPosition{0};
    float FieldOfView = 60;
};

class ScreenRatioFixer : public engine::Behaviour {
  public:
    // Authored; needs a Default record.
    std::vector<DeviceScreenConfigures> _configures;

    void Run();
    // The class of a screen size (height, width) in pixels; unlisted sizes are Default.
    static IphoneAspectRatios ClassOf(int height, int width);

  private:
    void ApplyConfigure(IphoneAspectRatios ratio,
                        const std::map<IphoneAspectRatios, DeviceScreenConfigures>& table);
};

struct SlowmoToggler {
    static void Slowmo(bool slowmo);
};

}  // namespace game
