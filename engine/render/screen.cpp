/*
 * Holds one screen size and full-screen flag per runtime, read through the getters and replaced by
 * SetResolution.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
ScreenState& State() {
    return StaticState<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogError("Screen: resolution " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not a size; keeping " + std::to_string(State().width) + " x " +
                        std::to_string(State().height));
        return;
    }
    // The three values are replaced together after the check, so a rejected call such as 0 x 1920
    // leaves the full-screen flag unchanged too.
    State() = {width, height, fullScreen};
}

}  // namespace engine
