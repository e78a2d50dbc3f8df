#include "core/utils/inspector_attributes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(InspectorAttributesTest, ButtonNameFallsBackToTheMethodName) {
    struct Case {
        const char* customName;
        const char* expected;
    };
    const Case cases[] = {{"", "ResetLevel"}, {"Reset the level", "Reset the level"}};
    for (const Case& c : cases) {
        const InspectorButtonAttribute button("ResetLevel", true, c.customName);
        EXPECT_EQ(button.Name, c.expected);
        EXPECT_EQ(button.MethodName, "ResetLevel");
        EXPECT_TRUE(button.UseAsValue);
    }
}

TEST(InspectorAttributesTest, ConditionalShowKeepsFieldAndState) {
    const ConditionalShowInInspectorAttribute shown("_hasCircleImage", true);
    EXPECT_EQ(shown.FieldName, "_hasCircleImage");
    EXPECT_TRUE(shown.TargetState);
}

}  // namespace
}  // namespace game
