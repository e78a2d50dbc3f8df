/*
 * Gives access to the lighting settings and quality state, each held once per runtime through
 * StaticState, so a value set through one call is what later calls in that runtime read.
 */
#include "engine/render/render_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
QualityState& Quality() {
    return StaticState<QualityState>();
}
}  // namespace

RenderSettings& RenderSettings::Current() {
    return StaticState<RenderSettings>();
}

void DynamicGI::UpdateEnvironment() {
    ++RenderSettings::Current().environmentUpdateCount;
}

int QualitySettings::GetQualityLevel() {
    return Quality().level;
}

void QualitySettings::SetQualityLevel(int level) {
    QualityState& q = Quality();
    // With the default three names, levels 0 to 2 pass; 3 is logged and the old level stays in
    // place.
    if (level < 0 || level >= static_cast<int>(q.names.size())) {
        Debug::LogError("QualitySettings: level " + std::to_string(level) + " does not exist (0.." +
                        std::to_string(q.names.size() - 1) + ")");
        return;
    }
    q.level = level;
}

const std::vector<std::string>& QualitySettings::names() {
    return Quality().names;
}
float QualitySettings::shadowDistance() {
    return Quality().shadowDistance;
}
void QualitySettings::SetShadowDistance(float distance) {
    Quality().shadowDistance = distance;
}

}  // namespace engine
