/*
 * Checks the translation between layer names, layer indices and bit masks, and that names are kept
 * per runtime and bad input leaves them unchanged.
 */
#include "engine/core/layer_mask.h"

#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using LayerMaskTest = testing::HeadlessRuntime;

TEST_F(LayerMaskTest, MasksAreBuiltFromNamesIncludingOnesContentAdds) {
    LayerMask::SetLayerName(18, "Eye");
    LayerMask::SetLayerName(31, "Last");
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // Layer n is bit n: Default is bit 0 and UI bit 5, giving 1 + 32.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0b100001);
    EXPECT_EQ(LayerMask::GetMask({"Eye"}), 1 << 18);
    // Layer 31 lands on the sign bit, so this mask is a negative int; test masks with != 0, not >
    // 0.
    EXPECT_EQ(LayerMask::GetMask({"Last"}), static_cast<int>(0x80000000u));
    EXPECT_EQ(LayerMask::LayerToName(18), "Eye");
    // What a snapshot camera does: everything the target sees except the UI layer.
    const int mask = LayerMask::kEverything & ~LayerMask::GetMask({"UI"});
    EXPECT_EQ(mask & (1 << 5), 0);
    EXPECT_NE(mask & (1 << 18), 0);
}

TEST_F(LayerMaskTest, UnknownNamesAndBadIndicesAreLoggedAndChangeNothing) {
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by the empty name
    EXPECT_EQ(LayerMask::GetMask({"UI", "Nope"}), 1 << 5);
    EXPECT_TRUE(log().Contains(LogType::Error, "Nope"));
    for (int bad : {-1, 32}) {
        LayerMask::SetLayerName(bad, "X");
        EXPECT_EQ(LayerMask::LayerToName(bad), "");
    }
    EXPECT_EQ(LayerMask::NameToLayer("X"), -1);
    // The eight bad calls above log three errors between them, so some return their fallback
    // silently.
    EXPECT_EQ(log().Count(LogType::Error), 3u);
}

TEST_F(LayerMaskTest, NamesBelongToTheRuntime) {
    LayerMask::SetLayerName(18, "Eye");
    // The newest runtime is the current one, so the static calls below read its names.
    Runtime fresh;
    EXPECT_EQ(LayerMask::NameToLayer("Eye"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

}  // namespace
}  // namespace engine
