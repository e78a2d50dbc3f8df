#pragma once
// The rules that decide whether a micro-game may open for the current mini-game, whether it stays
// open during play and whether it is drawn in the UI layer (opened inside the mini-game's
// activation) or in 3D (before or after it). `MicroGameConditionWrapper::OpenConditions` assigns one
// rule to each micro-game type. Rules hold no state.
#include <array>
#include <memory>
#include <string>

#include "core/data/game_types.h"

namespace game {

class MicroGameOpenCondition {
  public:
    virtual ~MicroGameOpenCondition() = default;

    // `restarted`: the level was restarted; `gameType`: the session's game letter;
    // `miniGameHasRewardedObjects`: the mini-game's IsRewardedObjectsValid();
    // `rewardedObjectPrize`: its price of the rewarded-object offer.
    bool CheckMicrogameCanBeOpened(MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
                                   bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
        return CheckMicrogameCanBeOpenedInternal(miniGameType, restarted, gameType,
                                                 miniGameHasRewardedObjects, rewardedObjectPrize);
    }
    bool CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes miniGameType, MicroGameTypes microType,
                                              bool restarted, const std::string& gameType,
                                              bool miniGameHasRewardedObjects) const {
        return CheckMicrogameShouldBeOpenDuringGameInternal(miniGameType, microType, restarted, gameType,
                                                            miniGameHasRewardedObjects);
    }
    virtual bool Is2D() const = 0;
    virtual bool CloseOnMiniGameDelayedFinish() const { return false; }

  protected:
    virtual bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes miniGameType, bool restarted,
                                                   const std::string& gameType,
                                                   bool miniGameHasRewardedObjects,
                                                   int rewardedObjectPrize) const = 0;
    // Most rules never stay open during play.
    virtual bool CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes /*miniGameType*/,
                                                              MicroGameTypes /*microType*/,
                                                              bool /*restarted*/,
                                                              const std::string& /*gameType*/,
                                                              bool /*miniGameHasRewardedObjects*/) const {
        return false;
    }
};

// Rewarded-object offers and the mystery box, taken with a video: the mini-game has something to
// give and the level was not restarted.
class RewardedObjectPopupRWOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted, const std::string&,
                                           bool miniGameHasRewardedObjects, int) const override;
};

// Rewarded-object offers bought with money: as above, and the player holds the price.
class RewardedObjectPopupMoneyOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted, const std::string&,
                                           bool miniGameHasRewardedObjects,
                                           int rewardedObjectPrize) const override;
};

// The spinner: any level that was not restarted.
class WheelOfFortuneOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return false; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted, const std::string&, bool,
                                           int) const override;
};

// The toolset: the mini-game has at least three rewarded items and its game letter has a toolset;
// it stays open during play.
class ToolsetOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes miniGameType, bool, const std::string& gameType,
                                           bool, int) const override;
    bool CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes miniGameType, MicroGameTypes, bool,
                                                      const std::string& gameType, bool) const override;
};

// The chest room: the game letter uses keys.
class ChestroomOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return false; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool, const std::string& gameType, bool,
                                           int) const override;
};

// The key bubble: the game letter uses keys and no key was collected this level; stays open.
class ChestroomKeySystemOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool, const std::string& gameType, bool,
                                           int) const override;
    bool CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes, MicroGameTypes, bool,
                                                      const std::string& gameType, bool) const override;
};

// The progression bar: a progression cycle is configured; stays open.
class ProgressOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool, const std::string&, bool, int) const override;
    bool CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes, MicroGameTypes, bool, const std::string&,
                                                      bool) const override;
};

// The character offer taken with a video: not restarted and a next character item exists.
class CustomizableCharacterPopupRWOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted, const std::string&, bool,
                                           int) const override;
};

// The character offer bought with money: not restarted, the price is held and a next item exists.
class CustomizableCharacterPopupMoneyOpenCondition : public MicroGameOpenCondition {
  public:
    bool Is2D() const override { return true; }

  protected:
    bool CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted, const std::string&, bool,
                                           int rewardedObjectPrize) const override;
};

// One authored entry of the micro-game orchestrator's list: a micro-game type and its rule.
class MicroGameConditionWrapper {
  public:
    MicroGameConditionWrapper() = default;
    explicit MicroGameConditionWrapper(game::MicroGameTypes type) : MicroGameTypes(type) {}

    // One rule object per micro-game type, in type order, built on first use. Types that share a
    // rule class still get an object each.
    static const std::array<std::unique_ptr<MicroGameOpenCondition>, kMicroGameTypeCount>& OpenConditions();

    // The rule of this wrapper's type; null for a value outside the enumeration.
    const MicroGameOpenCondition* CanBeOpenedCondition() const;

    game::MicroGameTypes MicroGameTypes = game::MicroGameTypes::RewardedObjectPopupCharacterRW;

  private:
    mutable const MicroGameOpenCondition* _canBeOpenedCondition = nullptr;
};

}  // namespace game
