#pragma once
// The screen's render size in pixels. The front end (or a test) sets it; the display tuning lowers
// the render resolution through SetResolution. Cameras without a target texture render at this size.
namespace engine {

struct Screen {
    static int width();
    static int height();
    static bool fullScreen();
    // Sizes below 1 are logged and ignored.
    static void SetResolution(int width, int height, bool fullScreen);
};

struct ScreenState {
    int width = 1080;  // a portrait phone
    int height = 1920;
    bool fullScreen = true;
};

}  // namespace engine
