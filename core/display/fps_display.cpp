/*
 * Draws debug labels, drops the quality level on a slow start, places the camera by screen size
 * and switches slow motion. In FPSDisplay, Update smooths the frame time, OnGUI turns it into a
 * frame rate and draws it, and a coroutine begun in Start reads that rate once after a delay.
 * ScreenRatioFixer acts only when Run is called: it classifies the screen, then applies the
 * matching record to the camera on its own object.
 */
#include "core/display/fps_display.h"

#include <fmt/format.h>

#include "core/data/game_types.h"
#include "core/display/resolution_optimizer.h"
#include "core/flow/level_events.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_system.h"

namespace game {

namespace {
engine::GUIStyle DebugStyle() {
    engine::GUIStyle style;
    // The text scales with the screen: a height of 1920 gives size 38.
    style.fontSize = engine::Screen::height() / 50;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.normal.textColor = engine::Color{1, 0, 0, 1};
    return style;
}

// The labels sit below each other by leading line breaks, each written as a new line and a blank.
std::string AfterLineBreaks(int breaks, const std::string& text) {
    std::string out;
    for (int i = 0; i < breaks; ++i) out += "\n ";
    return out + text;
}

void DebugLabel(int breaks, const std::string& text) {
    const engine::Rect area{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
    engine::GUI::Label(area, AfterLineBreaks(breaks, text), DebugStyle());
}
}  // namespace

// The quality check reads the frame rate the overlay computes, so the GUI pass must run.
void FPSDisplay::Awake() {
    engine::UiSystem::Get();
}

void FPSDisplay::Start() {
    _testName = engine::Application::version() + "  " + _buildNote;
    StartCoroutine(DropQualityWhenSlow());
}

engine::Routine FPSDisplay::DropQualityWhenSlow() {
    co_await engine::Wait::Seconds(kQualityCheckDelay);
    // The rate is 0 until OnGUI has run with a positive frame time, and 0 would count as slow
    // here.
    if (_frameRate < kSlowFrameRate) engine::QualitySettings::SetQualityLevel(0);
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap to the newest frame time, so a single hitch barely
    // shows. The value climbs from 0, so the first readings show too high a rate: a steady 16.7 ms
    // reads as 1.67 ms after one frame. Unscaled time keeps slow motion out of the figure.
    _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f;
}

void FPSDisplay::OnGUI() {
    // Before the first Update the smoothed time is still 0 and would be a divisor of zero below.
    if (_deltaTime <= 0) return;
    _frameRate = 1 / _deltaTime;
    DebugLabel(4, fmt::format("{0:.1f} ms ({1:.0f} fps)", _deltaTime * 1000, _frameRate));
    DebugLabel(5, fmt::format("RESOLUTION : {0}x{1}", engine::Screen::width(), engine::Screen::height()));
    DebugLabel(6, fmt::format(" Avg Ratio : {0}", ResolutionOptimizer::AverageRatio()));
    DebugLabel(7, " BUILD : " + _testName);
}

void GameNameGuiDisplay::OnGUI() {
    const SessionData* session = LevelEvents::Session();
    // Without a session there is no game or level id to show, so nothing is drawn.
    if (!session) return;
    DebugLabel(4, "GAME :  " + MiniGameTypeName(session->MiniGameType()) + "  " +
                      LevelIDName(session->CurrentLevelID()));
}

// The match is exact and height comes first: 2436 by 1125 is IphoneXXsXrXsMax, while the same
// screen turned sideways is unlisted and gives Default.
IphoneAspectRatios ScreenRatioFixer::ClassOf(int height, int width) {
    static const std::map<std::pair<int, int>, IphoneAspectRatios> kSizes = {
        {{1920, 1080}, IphoneAspectRatios::Default},
        {{2436, 1125}, IphoneAspectRatios::IphoneXXsXrXsMax},
        {{1792, 828}, IphoneAspectRatios::IphoneXXsXrXsMax},
        {{2688, 1242}, IphoneAspectRatios::IphoneXXsXrXsMax},
        {{2048, 1536}, IphoneAspectRatios::AllIpads},
        {{2732, 2048}, IphoneAspectRatios::AllIpads},
        {{2234, 1668}, IphoneAspectRatios::AllIpads},
    };
    auto it = kSizes.find({height, width});
    return it == kSizes.end() ? IphoneAspectRatios::Default : it->second;
}

void ScreenRatioFixer::Run() {
    // emplace leaves an existing key alone, so the first record of a class stays and a later one
    // is only logged.
    std::map<IphoneAspectRatios, DeviceScreenConfigures> table;
    for (const DeviceScreenConfigures& record : _configures)
        if (!table.emplace(record.Devices, record).second)
            engine::Debug::LogError("ScreenRatioFixer: two records for one screen class; the first is used");
    ApplyConfigure(ClassOf(engine::Screen::height(), engine::Screen::width()), table);
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios ratio,
                                      const std::map<IphoneAspectRatios, DeviceScreenConfigures>& table) {
    auto it = table.find(ratio);
    // A class without its own record borrows the Default one; only when that is absent too does
    // the camera stay put.
    if (it == table.end()) it = table.find(IphoneAspectRatios::Default);
    if (it == table.end()) {
        engine::Debug::LogError("ScreenRatioFixer: no Default record; the camera keeps its placement");
        return;
    }
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    transform()->SetPosition(it->second.CameraPosition);
    camera->fieldOfView = it->second.FieldOfView;
}

void SlowmoToggler::Slowmo(bool slowmo) {
    // Switching off sets the scale to 1, not to whatever it was before slow motion began.
    engine::Time::SetTimeScale(slowmo ? 0.25f : 1);
}

}  // namespace game
