/*
 * Checks the two version comparisons, each row in both directions, and the error for text that is
 * not a version.
 */
#include "services/utils/string_utilities.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game::services {
namespace {

TEST(StringUtilitiesTest, ComparesDottedVersionsPartByPart) {
    struct Case {
        const char* mine;
        const char* from;
        bool greaterOrEqual;
        bool lessOrEqual;
    };
    // The first differing part decides before the number of parts matters: 0.9.12 is below 0.10
    // because 9 is less than 10.
    const Case cases[] = {
        {"1.10", "1.9", true, false},                                  // numbers, not text
        {"1.2", "1.2", true, true},    {"1.2", "1.2.0", false, true},  // more parts count as greater
        {"1.2.0", "1.2", true, false}, {"2", "1.99.99", true, false}, {"0.9.12", "0.10", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mine) + " vs " + c.from);
        EXPECT_EQ(StringUtilities::IsVersionGreaterThanOrEqual(c.mine, c.from), c.greaterOrEqual);
        EXPECT_EQ(StringUtilities::IsVersionLessThanOrEqual(c.mine, c.from), c.lessOrEqual);
    }
}

// Covers letters, empty parts and a part too large for an int, on either side of the comparison.
// The overflow must give invalid_argument too, not the out_of_range that std::stoi would throw.
TEST(StringUtilitiesTest, APartThatIsNotAWholeNumberFails) {
    for (const char* bad : {"1.a", "", "1..2", "1.2.", "1.99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringUtilities::IsVersionGreaterThanOrEqual(bad, "1.0"), std::invalid_argument);
        EXPECT_THROW(StringUtilities::IsVersionLessThanOrEqual("1.0", bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace game::services
