/*
 * Creates shared clips, replacing an unusable length with 0 so that playback arithmetic gets a
 * finite duration.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0) {
        Debug::LogError("AudioClip \"" + name + "\": length " + std::to_string(lengthSeconds) +
                        " is not a duration; using 0");
        lengthSeconds = 0;
    }
    // std::make_shared cannot reach the private constructor, hence the explicit new.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSeconds));
}

}  // namespace engine
