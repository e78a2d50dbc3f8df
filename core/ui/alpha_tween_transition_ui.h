#pragma once
// Transitions driven by tweens. `TweenTrasitionUI` is their empty base; `AlphaTweenTransitionUI`
// fades an image in to 230/255 when it opens and out again when asked, closing at the end of the
// fade-out. Both fades run on unscaled time, so a paused game does not hold them.
#include <string>

#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/ui/graphic.h"

namespace game {

class TweenTrasitionUI : public TransitionUI {
  protected:
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
    virtual void OnAnimEventOccured(const std::string&) {}
};

class AlphaTweenTransitionUI : public TweenTrasitionUI {
  public:
    static constexpr float kShownAlpha = 230.0f / 255.0f;
    static constexpr float kFadeDuration = 0.3f;

    // Authored.
    engine::Ref<engine::Image> image;

    // Raised when the fade-in has ended.
    engine::Event<> ImageShown;

    // Fades out, then closes.
    void CloseYourself();

  protected:
    void OnAfterOpen(const std::any& parameters) override;

  private:
    void Fade(float from, float to, std::function<void()> onComplete);

    TweenWrapper _fade;
};

}  // namespace game
