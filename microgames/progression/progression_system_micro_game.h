#pragma once
// The progression bar: a 2D micro-game that stays open during play and shows the levels of the
// current cycle as a row of points ending in a badge. At the level's end this level's point opens;
// at the end of a cycle the badge plays and the player earns one more badge, counted under
// "__PROGRESSION_DATA__". The points and the badge are built from templates of their own.
#include <functional>
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/flow/micro_game_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/reflect/asset_address.h"
#include "engine/ui/graphic.h"

namespace game {

class ProgressionSystemProgressionPoint : public engine::Behaviour {
  public:
    engine::Event<ProgressionSystemProgressionPoint*> PointClosed;

    // ---- authored ----
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;

    virtual void Initialize(const std::string& endPointSprite);
    void StartOpened();
    void Open();
    void SpeedUpForForceClose();
    void Dispose();
    bool IsOpened() const { return _opened; }

  protected:
    void OnDestroy() override { Dispose(); }

  private:
    void OnAnimEvent(const std::string& name);
    void SetTrigger(const char* trigger);
    bool _listening = false;
    bool _opened = false;
};

class ProgressionSystemBarEndPoint : public ProgressionSystemProgressionPoint {
  public:
    engine::Ref<engine::Image> _image;  // authored: shows the badge of the cycle

    void Initialize(const std::string& endPointSprite) override;
    const std::string& ShownSprite() const { return _shownSprite; }

  private:
    std::string _shownSprite;
};

class ProgressionSystemBar : public engine::Behaviour {
  public:
    engine::Event<bool> PointClosed;  // whether the closed point is the end point

    // ---- authored ----
    engine::AssetReference _pointTemplate;
    engine::AssetReference _endPointTemplate;

    // Builds `pointCountEndIncluded` - 1 points and the end point once both templates are loaded, then
    // runs `onReady`; with a template missing no point is built (logged) and `onReady` runs at once.
    void Initialize(int pointCountEndIncluded, const std::string& endPointSprite,
                    std::function<void()> onReady);
    void InitializeAfterOpening(int filledPointCount);
    void OpenPoint(int index);
    void SpeedUpForForceClose(int index);
    void Dispose();
    const std::vector<engine::Ref<ProgressionSystemProgressionPoint>>& Points() const { return _barPoints; }

  private:
    void Build(const engine::Template& point, const engine::Template& endPoint, int count,
               const std::string& endPointSprite);
    void OnEndPointClosed(ProgressionSystemProgressionPoint* point);
    ProgressionSystemProgressionPoint* PointAt(int index) const;

    std::vector<engine::Ref<ProgressionSystemProgressionPoint>> _barPoints;
    engine::AsyncOperationHandle<engine::Template> _pointLoad, _endPointLoad;
};

class ProgressionSystemAchievement : public engine::Behaviour {
  public:
    engine::Event<> AnimClosingFinished;

    // ---- authored ----
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    engine::Ref<engine::Image> _image;

    void Initialize(const std::string& sprite) { _shownSprite = sprite; }
    void PlayAnimation();
    void SpeedUpForForceClose();
    const std::string& ShownSprite() const { return _shownSprite; }

  protected:
    void OnDestroy() override;

  private:
    void OnAnimEvent(const std::string& name);
    std::string _shownSprite;
    bool _listening = false;
};

class ProgressionSystemUI : public engine::Behaviour {
  public:
    engine::Event<> UIAnimationsFinished;

    // ---- authored ----
    engine::Ref<ProgressionSystemBar> _progressionBar;
    engine::AssetReference _achievementTemplate;

    void Initialize(int pointCountEndIncluded, const std::string& endPointSprite,
                    std::function<void()> onReady);
    void InitializeAfterOpening(int filledPointCount);
    void OpenPoint(int pointIndex);
    void OnPointClosed(bool achievement);
    void OnAchievementAnimClosingFinished();
    void SpeedUpForForceClose(int pointIndex);
    void Dispose();
    ProgressionSystemAchievement* Achievement() const { return _achievement.get(); }

  private:
    void ShowAchievement(const engine::Template& badge);

    engine::Ref<ProgressionSystemAchievement> _achievement;
    std::string _endSprite;
    bool _speedUpForForceClose = false;
    engine::AsyncOperationHandle<engine::Template> _achievementLoad;
};

class ProgressionSystemMicroGame : public MicroGameTemplate {
  public:
    static constexpr const char* _prefKey = "__PROGRESSION_DATA__";

    // ---- authored ----
    engine::Ref<ProgressionSystemUI> _progressionUI;
    std::vector<std::string> _sprites;  // badge pictures, by the number of badges earned

    void ForceMicroGameClosing(bool rewardedWatched) override;
    void OnPogressionUIAnimationsFinished();
    int OpenedPointsCount() const { return _currentOpenedPointsCount; }

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void HandleMicroGameClosingInternal(bool rewardedWatched) override;

  private:
    void StartOpenedPoints();
    static void StoreBadge(int badges);

    int _allPointsCount = 0;
    int _currentOpenedPointsCount = 0;
    int _finishedAchievementCount = 0;
    bool _pointsReady = false;
    bool _activated = false;
};

void RegisterProgressionTypes();

}  // namespace game
