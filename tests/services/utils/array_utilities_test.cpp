/*
 * Checks that merging two lists keeps one copy of each value, for the form that returns a new list
 * and the one that changes its first argument.
 */
#include "services/utils/array_utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::services {
namespace {

using Ints = std::vector<int>;

TEST(ArrayUtilitiesTest, MergeDistinctKeepsFirstOccurrenceOrder) {
    struct Case {
        Ints mine, other, merged;
    };
    // Duplicates inside a single list go as well: {3, 1, 3} with {1, 2} gives {3, 1, 2}, and {2,
    // 2, 1} merged into an empty list gives {2, 1}.
    const Case cases[] = {
        {{3, 1, 3}, {1, 2}, {3, 1, 2}}, {{}, {}, {}}, {{}, {2, 2, 1}, {2, 1}}, {{5, 4}, {}, {5, 4}},
        {{1, 2}, {2, 1}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayUtilities::MergeDistinctAsNew(c.mine, c.other), c.merged);
        Ints inPlace = c.mine;
        ArrayUtilities::MergeDistinct(inPlace, c.other);
        EXPECT_EQ(inPlace, c.merged);
    }
}

TEST(ArrayUtilitiesTest, UsesTheElementTypesOwnEquality) {
    const std::vector<std::string> merged =
        ArrayUtilities::MergeDistinctAsNew<std::string>({"RV", "INT"}, {std::string("INT"), "Banner", "RV"});
    EXPECT_EQ(merged, (std::vector<std::string>{"RV", "INT", "Banner"}));
}

}  // namespace
}  // namespace game::services
