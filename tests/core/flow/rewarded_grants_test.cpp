// The grants handed over by screens that closed before their video ended: made once when that video
// reports its reward, dropped at any other end, and never touched by another origin's answer.
#include "core/flow/rewarded_grants.h"

#include <gtest/gtest.h>

#include "services/facade/tl_ad_utility.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {
namespace {

class RewardedGrantsTest : public engine::testing::HeadlessRuntime {
  protected:
    static void Answer(const std::string& origin, AdResult result) {
        TL_AdUtility::OnRewardedAdWatched().Raise("unit", origin, result);
    }
};

TEST_F(RewardedGrantsTest, AGrantIsMadeOnceWhenItsVideoRewardsAndDroppedAtAnyOtherEnd) {
    const struct {
        AdResult result;
        int granted;
    } cases[] = {{AdResult::REWARD, 1}, {AdResult::NONE, 0}, {AdResult::ERROR, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        int granted = 0;
        RewardedGrants::Adopt("TinderToolset", [&granted] { ++granted; });
        Answer("MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI", AdResult::REWARD);
        EXPECT_TRUE(RewardedGrants::Awaits("TinderToolset")) << "another origin's answer";
        Answer("TinderToolset", c.result);
        EXPECT_FALSE(RewardedGrants::Awaits("TinderToolset"));
        Answer("TinderToolset", AdResult::REWARD);  // a later video of the same origin is not its
        EXPECT_EQ(granted, c.granted);
    }
}

// An open screen of the same origin sees the answer before the grant settles, so it can tell that
// the answer belongs to the earlier request.
TEST_F(RewardedGrantsTest, ListenersOfTheAnswerSeeTheGrantStillWaiting) {
    bool waitingWhenAnswered = false;
    RewardedGrants::Adopt("TinderToolset", [] {});
    TL_AdUtility::OnRewardedAdWatched().Subscribe([&](const std::string&, const std::string& from, AdResult) {
        waitingWhenAnswered = RewardedGrants::Awaits(from);
    });
    Answer("TinderToolset", AdResult::REWARD);
    EXPECT_TRUE(waitingWhenAnswered);
    EXPECT_FALSE(RewardedGrants::Awaits("TinderToolset"));
}

}  // namespace
}  // namespace game::testing
