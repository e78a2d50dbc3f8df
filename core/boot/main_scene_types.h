#pragma once
// Makes every component the main scene is built from known to content: the boot object and its
// managers, the screens, the orchestration, and the engine components the scene authors (cameras,
// animators with their controllers by name, texts, buttons, rectangles, canvases). Registering again
// does nothing, so it may run once per test.
namespace game {
void RegisterMainSceneTypes();
}
