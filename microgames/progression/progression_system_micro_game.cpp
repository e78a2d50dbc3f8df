/*
 * Drives the progression bar in three layers: the micro-game works out the counts, the UI joins
 * bar and badge, and the bar owns the row of points. Calls go down the layers, while the end of an
 * animation comes back up as events, from point to bar to UI to micro-game, which then
 * deactivates. Templates load asynchronously, so filling the earlier points waits for both the
 * built row and the activation. Failure paths still report ready or finished, because the layer
 * above waits for that report before it goes on.
 */
#include "microgames/progression/progression_system_micro_game.h"

#include "core/data/game_config.h"
#include "core/data/level_ids.h"
#include "core/flow/level_events.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

// Does nothing for a missing or inactive animator, so callers need no check of their own.
void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger(trigger);
}

// Multiplies the current speed instead of setting it: 1 becomes 3, and a second call makes it 9.
void TripleSpeed(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->speed *= 3;
}

}  // namespace

// ---- points ----

void ProgressionSystemProgressionPoint::Initialize(const std::string&) {
    // Keeps a repeated call from subscribing twice. Without a detector the flag stays false, so a
    // later call can still connect.
    if (_listening) return;
    if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get()) {
        d->AnimEventOccured.Subscribe(this, &ProgressionSystemProgressionPoint::OnAnimEvent);
        _listening = true;
    }
}

// Can be called repeatedly: both the bar's Dispose and the point's own OnDestroy come here, and
// the flag makes the second call harmless.
void ProgressionSystemProgressionPoint::Dispose() {
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccured.Unsubscribe(this, &ProgressionSystemProgressionPoint::OnAnimEvent);
    _listening = false;
}

// For points of levels already passed in this cycle; Open is for the point of the level that just
// ended. They differ only in the animator trigger.
void ProgressionSystemProgressionPoint::StartOpened() {
    _opened = true;
    Trigger(_animator, "StartOpened");
}

void ProgressionSystemProgressionPoint::Open() {
    _opened = true;
    Trigger(_animator, "Open");
}

void ProgressionSystemProgressionPoint::SpeedUpForForceClose() {
    TripleSpeed(_animator);
}

// The detector passes on the names of animation events; only "Closed" counts as the end of the
// point's animation.
void ProgressionSystemProgressionPoint::OnAnimEvent(const std::string& name) {
    if (name == "Closed") PointClosed.Raise(this);
}

void ProgressionSystemBarEndPoint::Initialize(const std::string& endPointSprite) {
    // The base call connects the animation events; without it the end point would never report
    // that it closed.
    ProgressionSystemProgressionPoint::Initialize(endPointSprite);
    _shownSprite = endPointSprite;
    if (engine::Image* image = _image.get()) image->gameObject()->SetActive(true);
}

// ---- bar ----

void ProgressionSystemBar::Initialize(int pointCountEndIncluded, const std::string& endPointSprite,
                                      std::function<void()> onReady) {
    if (!_pointTemplate.RuntimeKeyIsValid() || !_endPointTemplate.RuntimeKeyIsValid()) {
        engine::Debug::LogError("Progression bar " + gameObject()->name() + " lacks its point templates");
        // Readiness is reported even without a row, so the micro-game does not wait for points
        // that will not come.
        if (onReady) onReady();
        return;
    }
    // Both handles are stored before either completion is subscribed, because tryBuild checks the
    // two together.
    _pointLoad = engine::Addressables::LoadAssetAsync<engine::Template>(_pointTemplate);
    _endPointLoad = engine::Addressables::LoadAssetAsync<engine::Template>(_endPointTemplate);
    // Each completion tries to build; the second one to arrive finds both.
    auto tryBuild = [this, pointCountEndIncluded, endPointSprite, onReady](auto) {
        // The first completion usually leaves here because the other load is still running. If
        // both were done at once, the first call builds and the second stops at the filled list.
        if (!_pointLoad.IsDone() || !_endPointLoad.IsDone() || !_barPoints.empty()) return;
        std::shared_ptr<engine::Template> point = _pointLoad.Result(), endPoint = _endPointLoad.Result();
        if (point && endPoint) {
            Build(*point, *endPoint, pointCountEndIncluded, endPointSprite);
        } else {
            engine::Debug::LogError("Progression bar " + gameObject()->name() +
                                    ": a point template did not load");
        }
        if (onReady) onReady();
    };
    _pointLoad.Completed().Subscribe(tryBuild, this);
    _endPointLoad.Completed().Subscribe(tryBuild, this);
}

void ProgressionSystemBar::Build(const engine::Template& point, const engine::Template& endPoint, int count,
                                 const std::string& endPointSprite) {
    for (int i = 0; i < count; ++i) {
        // With a count of 5, indices 0 to 3 use the point template and index 4 the end point; a
        // count of 1 gives the end point alone.
        const bool last = i == count - 1;
        engine::GameObject* made = (last ? endPoint : point).Instantiate(transform());
        auto* p = made ? made->GetComponentInChildren<ProgressionSystemProgressionPoint>(true) : nullptr;
        if (!p) {
            engine::Debug::LogError("Progression bar: a point template holds no point");
            // A skipped point takes no slot, so the points after it move down one index.
            continue;
        }
        made->SetActive(true);
        _barPoints.emplace_back(p);
    }
    // Lays the row out at once, after all points exist and before they are initialized.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // A second pass, so no point is initialized before the row is complete. The call is virtual:
    // the end point keeps the sprite name, plain points ignore it.
    for (const engine::Ref<ProgressionSystemProgressionPoint>& p : _barPoints) {
        p->PointClosed.Subscribe(this, &ProgressionSystemBar::OnEndPointClosed);
        p->Initialize(endPointSprite);
    }
}

ProgressionSystemProgressionPoint* ProgressionSystemBar::PointAt(int index) const {
    // An index outside the row gives null, which the callers treat as nothing to do; with five
    // points both -1 and 5 end here.
    if (index < 0 || index >= static_cast<int>(_barPoints.size())) return nullptr;
    return _barPoints[static_cast<std::size_t>(index)].get();
}

void ProgressionSystemBar::InitializeAfterOpening(int filledPointCount) {
    // A count of 3 opens indices 0, 1 and 2, leaving index 3 as the next for OpenPoint.
    for (int i = 0; i < filledPointCount; ++i)
        if (ProgressionSystemProgressionPoint* p = PointAt(i)) p->StartOpened();
}

void ProgressionSystemBar::OpenPoint(int index) {
    if (ProgressionSystemProgressionPoint* p = PointAt(index)) p->Open();
}

// Turns the point into a yes or no: true only for the last one in the row, which tells the UI to
// play the badge.
void ProgressionSystemBar::OnEndPointClosed(ProgressionSystemProgressionPoint* point) {
    PointClosed.Raise(!_barPoints.empty() && point == _barPoints.back().get());
}

void ProgressionSystemBar::SpeedUpForForceClose(int index) {
    if (ProgressionSystemProgressionPoint* p = PointAt(index)) p->SpeedUpForForceClose();
}

// Only the subscriptions are dropped; the point objects and the list stay as they are.
void ProgressionSystemBar::Dispose() {
    for (const engine::Ref<ProgressionSystemProgressionPoint>& p : _barPoints)
        if (ProgressionSystemProgressionPoint* point = p.get()) {
            point->PointClosed.Unsubscribe(this, &ProgressionSystemBar::OnEndPointClosed);
            point->Dispose();
        }
}

// ---- badge ----

void ProgressionSystemAchievement::PlayAnimation() {
    // Connected before the trigger is set, so the closing event cannot be missed; the flag keeps a
    // second play from connecting twice.
    if (!_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get()) {
            d->AnimEventOccured.Subscribe(this, &ProgressionSystemAchievement::OnAnimEvent);
            _listening = true;
        }
    Trigger(_animator, "Open");
}

void ProgressionSystemAchievement::SpeedUpForForceClose() {
    TripleSpeed(_animator);
}

void ProgressionSystemAchievement::OnAnimEvent(const std::string& name) {
    if (name != "Closed") return;
    // Called directly to drop the subscription before listeners hear of the end. The flag is then
    // false, so a later destroy has nothing left to undo.
    OnDestroy();
    AnimClosingFinished.Raise();
}

void ProgressionSystemAchievement::OnDestroy() {
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccured.Unsubscribe(this, &ProgressionSystemAchievement::OnAnimEvent);
    _listening = false;
}

// ---- UI ----

void ProgressionSystemUI::Initialize(int pointCountEndIncluded, const std::string& endPointSprite,
                                     std::function<void()> onReady) {
    // Kept for ShowAchievement, which needs the name only after the end point has closed.
    _endSprite = endPointSprite;
    // Loaded now, so the badge is at hand when the cycle ends.
    if (_achievementTemplate.RuntimeKeyIsValid())
        _achievementLoad = engine::Addressables::LoadAssetAsync<engine::Template>(_achievementTemplate);
    if (ProgressionSystemBar* bar = _progressionBar.get()) {
        bar->Initialize(pointCountEndIncluded, endPointSprite, std::move(onReady));
    } else {
        engine::Debug::LogError("Progression UI " + gameObject()->name() + " has no bar");
        if (onReady) onReady();
    }
}

void ProgressionSystemUI::InitializeAfterOpening(int filledPointCount) {
    if (ProgressionSystemBar* bar = _progressionBar.get()) bar->InitializeAfterOpening(filledPointCount);
}

void ProgressionSystemUI::OpenPoint(int pointIndex) {
    ProgressionSystemBar* bar = _progressionBar.get();
    if (!bar) return;
    // Connected only while one point is opening; OnPointClosed disconnects again, so each opening
    // is answered once. It comes before OpenPoint so that even an immediate close is heard.
    bar->PointClosed.Subscribe(this, &ProgressionSystemUI::OnPointClosed);
    bar->OpenPoint(pointIndex);
}

// A plain point ends the animations here, while the end point goes on to the badge. Each way the
// badge can fail also raises UIAnimationsFinished, since the micro-game deactivates on that event.
void ProgressionSystemUI::OnPointClosed(bool achievement) {
    if (ProgressionSystemBar* bar = _progressionBar.get())
        bar->PointClosed.Unsubscribe(this, &ProgressionSystemUI::OnPointClosed);
    if (!achievement) {
        UIAnimationsFinished.Raise();
        return;
    }
    // The handle is invalid when Initialize found no usable badge template and started no load.
    if (!_achievementLoad.IsValid()) {
        engine::Debug::LogError("Progression UI " + gameObject()->name() + " has no badge template");
        UIAnimationsFinished.Raise();
        return;
    }
    // Waits if the badge is still loading; a failed load arrives as a null result.
    _achievementLoad.Completed().Subscribe(
        [this](engine::AsyncOperationHandle<engine::Template> handle) {
            std::shared_ptr<engine::Template> badge = handle.Result();
            if (badge) {
                ShowAchievement(*badge);
            } else {
                engine::Debug::LogError("Progression UI: the badge template did not load");
                UIAnimationsFinished.Raise();
            }
        },
        this);
}

void ProgressionSystemUI::ShowAchievement(const engine::Template& badge) {
    engine::GameObject* made = badge.Instantiate(transform());
    ProgressionSystemAchievement* achievement =
        made ? made->GetComponentInChildren<ProgressionSystemAchievement>(true) : nullptr;
    if (!achievement) {
        engine::Debug::LogError("Progression UI: the badge template holds no badge");
        UIAnimationsFinished.Raise();
        return;
    }
    made->SetActive(true);
    _achievement = achievement;
    achievement->Initialize(_endSprite);
    // Connected before the animation starts, so its end is sure to reach the UI.
    achievement->AnimClosingFinished.Subscribe(this, &ProgressionSystemUI::OnAchievementAnimClosingFinished);
    achievement->PlayAnimation();
    // A forced close can come before the badge exists; the remembered flag speeds it up once it is
    // made.
    if (_speedUpForForceClose) achievement->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnAchievementAnimClosingFinished() {
    if (ProgressionSystemAchievement* achievement = _achievement.get())
        achievement->AnimClosingFinished.Unsubscribe(this,
                                                     &ProgressionSystemUI::OnAchievementAnimClosingFinished);
    UIAnimationsFinished.Raise();
}

void ProgressionSystemUI::SpeedUpForForceClose(int pointIndex) {
    // Remembered for a badge made later, while the call below speeds up the point that is opening
    // now.
    _speedUpForForceClose = true;
    if (ProgressionSystemBar* bar = _progressionBar.get()) bar->SpeedUpForForceClose(pointIndex);
}

void ProgressionSystemUI::Dispose() {
    if (ProgressionSystemBar* bar = _progressionBar.get()) bar->Dispose();
}

// ---- micro-game ----

void ProgressionSystemMicroGame::OnJustBeforeMicroGameActivated() {
    // Creates the counter at 0 on the first run and saves it, so the key exists from then on.
    if (!engine::PlayerPrefs::HasKey(_prefKey)) {
        engine::PlayerPrefs::SetInt(_prefKey, 0);
        engine::PlayerPrefs::Save();
    }
    _finishedAchievementCount = engine::PlayerPrefs::GetInt(_prefKey, 0);
    _allPointsCount = GameConfig::ProgressionCycle();
    const SessionData* session = LevelEvents::Session();
    const int levelIndex = session ? session->CurrentLevelIndex() : 0;
    if (_allPointsCount < 1) {
        // The open rule lets any value but 0 through; a bar needs at least its end point.
        engine::Debug::LogError("Progression bar: the cycle length " + std::to_string(_allPointsCount) +
                                " is not a number of levels; the bar shows no points and gives no badge");
        // Count 0 is the mark for no bar: HandleMicroGameClosingInternal sees it and deactivates
        // at once, without animation or badge.
        _allPointsCount = 0;
        _currentOpenedPointsCount = 0;
        _pointsReady = true;
        return;
    }
    // Counts the levels of this cycle already passed. With a cycle of 5 and level index 7, 2
    // points start filled and index 2 opens at the end; index 10 starts an empty row.
    _currentOpenedPointsCount = levelIndex % _allPointsCount;
    if (_progressionUI.get())
        _progressionUI->UIAnimationsFinished.Subscribe(
            this, &ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished);
    std::string sprite;
    if (_sprites.empty()) {
        engine::Debug::LogError("Progression bar: no badge pictures are authored");
    } else {
        // More badges than pictures: the last picture stands for the rest.
        const auto index = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(0, _finishedAchievementCount)), _sprites.size() - 1);
        // With 3 pictures, 0 badges pick index 0, 2 pick index 2 and 7 still pick index 2; a
        // negative stored count is treated as 0.
        sprite = _sprites[index];
    }
    // The callback holds a reference it can test instead of a bare pointer, because the templates
    // may finish loading after this micro-game is gone.
    engine::Ref<ProgressionSystemMicroGame> self(this);
    if (!_progressionUI.get()) {
        engine::Debug::LogError("Progression bar " + gameObject()->name() + " has no progression UI");
        _pointsReady = true;
        return;
    }
    _progressionUI->Initialize(_allPointsCount, sprite, [self] {
        if (ProgressionSystemMicroGame* bar = self.get()) {
            bar->_pointsReady = true;
            // Row and activation can come in either order, and whichever is second fills the
            // points. Here the row came last; OnJustAfterMicroGameActivated covers the other case.
            if (bar->_activated) bar->StartOpenedPoints();
        }
    });
}

void ProgressionSystemMicroGame::OnJustAfterMicroGameActivated() {
    _activated = true;
    if (_pointsReady) StartOpenedPoints();
}

void ProgressionSystemMicroGame::StartOpenedPoints() {
    if (ProgressionSystemUI* ui = _progressionUI.get()) ui->InitializeAfterOpening(_currentOpenedPointsCount);
}

// Disconnected first, so an animation that ends later does not ask for deactivation again.
void ProgressionSystemMicroGame::OnJustBeforeMicroGameDeActivated() {
    if (ProgressionSystemUI* ui = _progressionUI.get())
        ui->UIAnimationsFinished.Unsubscribe(this,
                                             &ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished);
}

// Static, because it runs when the mini-game finishes and must not need a living bar. It stores
// the new total, not an increment, and reports level 0 with an empty tag when there is no session.
void ProgressionSystemMicroGame::StoreBadge(int badges) {
    engine::PlayerPrefs::SetInt(_prefKey, badges);
    engine::PlayerPrefs::Save();
    const SessionData* session = LevelEvents::Session();
    TL_AnalyticsUtility::SendEventWithParameters(
        "GD_CollectBadge",
        {{"LevelIndex", session ? session->CurrentLevelIndex() : 0},
         {"LevelTag", session ? LevelIDName(session->CurrentLevelID()) : std::string()},
         {"BadgeID", badges}},
        true);
}

void ProgressionSystemMicroGame::HandleMicroGameClosingInternal(bool) {
    // With no points or no UI there is no animation whose end could trigger the deactivation, so
    // it happens here.
    if (_allPointsCount < 1 || !_progressionUI.get()) {
        DeActivateMicroGame(false);
        return;
    }
    // Opens the point before counting it, as the count doubles as the next index. With a cycle of
    // 5 and 4 passed, index 4, the end point, opens and the count becomes 5, which earns the
    // badge.
    _progressionUI->OpenPoint(_currentOpenedPointsCount);
    ++_currentOpenedPointsCount;
    // The bar may be gone by the time the mini-game reports its finish: the badge is earned all the same.
    if (_currentOpenedPointsCount < _allPointsCount) return;
    // The total is worked out now and copied into the callback, so 2 stored badges become 3
    // whatever happens to this object. Nothing is written until the mini-game reports its finish.
    const int badges = _finishedAchievementCount + 1;
    MiniGameSystemManager::MiniGameFinished().SubscribeOnce(
        [badges](MiniGameTypes, const LevelResult&) { StoreBadge(badges); });
}

// Reached when the point, and at the end of a cycle the badge, has played out. The closing state
// is set first if nothing else has set it.
void ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished() {
    if (!IsClosing()) SetIsClosing(true);
    DeActivateMicroGame(false);
}

void ProgressionSystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
    // The count was raised after the point opened, so the opening point is one below it: after
    // index 2 opens the count is 3, and index 2 is sped up. A result of -1 finds no point and
    // changes nothing.
    if (ProgressionSystemUI* ui = _progressionUI.get())
        ui->SpeedUpForForceClose(_currentOpenedPointsCount - 1);
}

// Component links are registered through Ref, while asset references and the picture list go
// through Field. The end point also names the plain point as its base, where its animator and
// detector are registered.
void RegisterProgressionTypes() {
    engine::Reflect<ProgressionSystemProgressionPoint>("ProgressionSystemProgressionPoint")
        .Ref("_animator", &ProgressionSystemProgressionPoint::_animator)
        .Ref("_animEventTriggerDetector", &ProgressionSystemProgressionPoint::_animEventTriggerDetector);
    engine::Reflect<ProgressionSystemBarEndPoint>("ProgressionSystemBarEndPoint")
        .Base<ProgressionSystemProgressionPoint>()
        .Ref("_image", &ProgressionSystemBarEndPoint::_image);
    engine::Reflect<ProgressionSystemBar>("ProgressionSystemBar")
        .Field("_pointTemplate", &ProgressionSystemBar::_pointTemplate)
        .Field("_endPointTemplate", &ProgressionSystemBar::_endPointTemplate);
    engine::Reflect<ProgressionSystemAchievement>("ProgressionSystemAchievement")
        .Ref("_animator", &ProgressionSystemAchievement::_animator)
        .Ref("_animEventTriggerDetector", &ProgressionSystemAchievement::_animEventTriggerDetector)
        .Ref("_image", &ProgressionSystemAchievement::_image);
    engine::Reflect<ProgressionSystemUI>("ProgressionSystemUI")
        .Ref("_progressionBar", &ProgressionSystemUI::_progressionBar)
        .Field("_achievementTemplate", &ProgressionSystemUI::_achievementTemplate);
    engine::Reflect<ProgressionSystemMicroGame>("ProgressionSystemMicroGame")
        .Base<MicroGameManager>()
        .Ref("_progressionUI", &ProgressionSystemMicroGame::_progressionUI)
        .Field("_sprites", &ProgressionSystemMicroGame::_sprites);
}

}  // namespace game
