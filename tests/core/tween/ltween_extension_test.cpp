/*
 * Checks that a tween wrapped for its owner runs and can be cancelled through the handle, and that
 * callbacks added to a descriptor run after the one it already has, in the order they were added.
 */
#include "core/tween/ltween_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::Tween;

class LTweenExtensionTest : public engine::testing::HeadlessRuntime {};

TEST_F(LTweenExtensionTest, GetWrappedHoldsTheTweenRunning) {
    auto* go = engine::GameObject::Create("owner");
    TweenWrapper handle = LTweenExtension::GetWrapped(Tween::ScaleX(go, 2.f, 1.f), go);
    EXPECT_TRUE(handle.HasActiveTween());
    EXPECT_TRUE(handle.IsRunning());
    handle.Cancel(false);
    // Asks the engine rather than the handle: the cancel has to end the tween itself, not just
    // empty the handle.
    EXPECT_FALSE(Tween::IsTweening(go));
}

TEST_F(LTweenExtensionTest, AddOnCompleteAppendsAfterTheExistingCallbacks) {
    std::vector<std::string> journal;
    engine::TweenDescriptor d = Tween::DelayedCall(0.1f, [&] { journal.push_back("own"); });
    EXPECT_EQ(LTweenExtension::AddOnComplete(d, [&] { journal.push_back("added"); }), d);
    EXPECT_EQ(LTweenExtension::AddOnComplete(d, nullptr), d);  // a missing callback changes nothing
    LTweenExtension::AddOnComplete(d, [&] { journal.push_back("added again"); });
    // At 60 ticks a second, six ticks cover the 0.1 s delay.
    Tick(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"own", "added", "added again"}));
}

}  // namespace
}  // namespace game
