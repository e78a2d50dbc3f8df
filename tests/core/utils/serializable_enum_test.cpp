#include "core/utils/serializable_enum.h"

#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Declared values that are not their positions, so position and value cannot be confused.
enum class HeadSlot { Hat = 10, Glasses = 20, Crown = 5 };
enum class Other { One };

class SerializableEnumTest : public engine::testing::HeadlessRuntime {
  protected:
    SerializableEnumTest() {
        EnumRegistry::Register<HeadSlot>(
            "Game.HeadSlot",
            {{"Hat", HeadSlot::Hat}, {"Glasses", HeadSlot::Glasses}, {"Crown", HeadSlot::Crown}});
    }
};

TEST_F(SerializableEnumTest, PositionSelectsTheDeclaredValue) {
    const std::pair<int, HeadSlot> cases[] = {
        {0, HeadSlot::Hat}, {1, HeadSlot::Glasses}, {2, HeadSlot::Crown}};
    for (const auto& [position, expected] : cases) {
        const SerializableEnum e{"Game.HeadSlot", position};
        EXPECT_EQ(e.ToEnum<HeadSlot>(), expected) << position;
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(SerializableEnumTest, UnresolvableValuesLogAndGiveNone) {
    struct Case {
        SerializableEnum value;
        const char* logged;
    };
    const Case cases[] = {
        {{"Game.Missing", 0}, "unknown enumeration type \"Game.Missing\""},
        {{"Game.HeadSlot", 3}, "no value at position 3"},
        {{"Game.HeadSlot", -1}, "no value at position -1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.value.ToEnum<HeadSlot>().has_value()) << c.logged;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged)) << c.logged;
    }
}

TEST_F(SerializableEnumTest, TypeRegisteredForAnotherEnumerationDoesNotConvert) {
    const SerializableEnum e{"Game.HeadSlot", 0};
    EXPECT_FALSE(e.ToEnum<Other>().has_value());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "is not the requested enumeration"));
}

TEST_F(SerializableEnumTest, RegistryListsTheValueNamesInDeclarationOrder) {
    const auto values = EnumRegistry::Values("Game.HeadSlot");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, "Hat");
    EXPECT_EQ(values[2].name, "Crown");
    EXPECT_EQ(values[2].value, 5);
    EXPECT_TRUE(EnumRegistry::Contains("Game.HeadSlot"));
    EXPECT_FALSE(EnumRegistry::Contains("Game.Missing"));
    EXPECT_TRUE(EnumRegistry::Values("Game.Missing").empty());
}

}  // namespace
}  // namespace game
