#include "services/utils/structure_utilities.h"

#include <gtest/gtest.h>

#include <string>

namespace game::services {
namespace {

using StructureUtilities::AsRefWrapped;

TEST(StructureUtilitiesTest, HoldersOfOneBoxSeeEachOthersChanges) {
    AsRefWrapped<int> box = 3;  // from a plain value
    AsRefWrapped<int> sameBox = box;
    sameBox.Set(5);
    EXPECT_EQ(static_cast<int>(box), 5);
    box.Value() += 1;
    EXPECT_EQ(sameBox.Value(), 6);

    AsRefWrapped<int> otherBox = static_cast<int>(box);  // a new box with a copy of the value
    otherBox.Set(0);
    EXPECT_EQ(box.Value(), 6);
}

}  // namespace
}  // namespace game::services
