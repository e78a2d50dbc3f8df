/*
 * Checks the enum registry in both directions, names to values and values to names, along with the
 * refusals that must reach the log. The fixture registers Fruit by position and Result with
 * explicit values; the tests then query them, try to register over them, or extend an enum at run
 * time. Impostor and Unregistered never gain a registration, so they exercise the fallbacks.
 */
#include "engine/reflect/enum_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

enum class Fruit { Apple, Pear, Plum };
// The values skip 3 and 4, so position can't stand in for value; SetUp therefore pairs each name
// with its value.
enum class Result { None = 0, Close = 1, Error = 2, Reward = 5 };
enum class Impostor { Apple };
enum class Door { Front, Back };
enum class Unregistered { One };

class EnumNamesTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterEnum<Fruit>("Fruit", {"Apple", "Pear", "Plum"});
        RegisterEnum<Result>("Result", {{"NONE", Result::None},
                                        {"CLOSE", Result::Close},
                                        {"ERROR", Result::Error},
                                        {"REWARD", Result::Reward}});
    }
};

TEST_F(EnumNamesTest, NamesAndValuesBothWays) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Result::Reward), "REWARD");
    EXPECT_EQ(EnumParse<Fruit>("Plum"), Fruit::Plum);
    EXPECT_EQ(EnumParse<Result>("ERROR"), Result::Error);
    EXPECT_EQ(EnumParse<Fruit>("plum"), std::nullopt);
    EXPECT_THAT(EnumNames<Result>(), ::testing::ElementsAre("NONE", "CLOSE", "ERROR", "REWARD"));
    ASSERT_TRUE(FindEnum("Fruit"));
    EXPECT_EQ(FindEnum("Fruit")->ValueOf("Pear"), 1);
    EXPECT_EQ(FindEnum("Vegetable"), nullptr);
}

TEST_F(EnumNamesTest, UnnamedValuesAndUnregisteredEnumsReadAsNumbers) {
    // 3 falls in the gap between Error (2) and Reward (5), so no name fits and the number itself
    // becomes the text.
    EXPECT_EQ(EnumName(static_cast<Result>(3)), "3");
    EXPECT_EQ(EnumName(Impostor::Apple), "0");
    EXPECT_EQ(EnumParse<Impostor>("Apple"), std::nullopt);
    EXPECT_TRUE(EnumNames<Impostor>().empty());
}

TEST_F(EnumNamesTest, TheFirstRegistrationWinsAndNamesAreNotShared) {
    RegisterEnum<Fruit>("Fruit", {"Kiwi"});
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(log().Count(LogType::Error), 0u);

    // Same name but a different C++ type: this is refused with an error, and Impostor gains no
    // names, though both enums have an Apple.
    RegisterEnum<Impostor>("Fruit", {"Apple"});
    EXPECT_TRUE(log().Contains(LogType::Error, "another enum type is already registered as 'Fruit'"));
    EXPECT_EQ(EnumParse<Impostor>("Apple"), std::nullopt);
}

// A module that brings a value of its own adds it to the enum; content then names it.
TEST_F(EnumNamesTest, AModuleAddsValuesToARegisteredEnum) {
    RegisterEnum<Door>("Door", {"Front", "Back"});
    struct Case {
        const char* name;
        int value;
        bool added;
        const char* error;
    };
    // Rows run in order and build on each other: the first adds Side as 7, which makes the second
    // an accepted repeat and the third a clash. Hatch is refused because Back already holds 1 by
    // position.
    const Case cases[] = {
        {"Side", 7, true, nullptr},
        {"Side", 7, true, nullptr},  // an installer run again for a new runtime
        {"Side", 8, false, "Door: 'Side' names another value already"},
        {"Hatch", 1, false, "Door: value 1 is 'Back' already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.value));
        log().Clear();
        EXPECT_EQ(AddEnumValue(c.name, static_cast<Door>(c.value)), c.added);
        if (c.error)
            EXPECT_TRUE(log().Contains(LogType::Error, c.error));
        else
            EXPECT_EQ(log().Count(LogType::Error), 0u);
    }
    EXPECT_EQ(EnumParse<Door>("Side"), static_cast<Door>(7));
    EXPECT_EQ(EnumName(static_cast<Door>(7)), "Side");
    EXPECT_THAT(EnumNames<Door>(), ::testing::ElementsAre("Front", "Back", "Side"));

    // Adding a value does not register the enum, so with no enum name to quote the error carries
    // only the value's name.
    EXPECT_FALSE(AddEnumValue("One", Unregistered::One));
    EXPECT_TRUE(log().Contains(LogType::Error, "no enum is registered for the value 'One'"));
}

}  // namespace
}  // namespace engine
