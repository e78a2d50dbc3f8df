#pragma once
// The base of a main world that the inner-game bridge could switch on and off: its camera and light,
// and hooks that do nothing until a subclass gives them a meaning.
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace game {

class CallableMGSMainWorld : public engine::Behaviour {
  public:
    engine::Camera* Camera() const { return _camera.get(); }
    engine::Light* Light() const { return _light.get(); }

    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Initialize() {}
    virtual void RefreshWorld() {}

    // Authored.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Light> _light;
};

}  // namespace game
