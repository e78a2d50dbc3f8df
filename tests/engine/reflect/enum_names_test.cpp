#include "engine/reflect/enum_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

enum class Fruit { Apple, Pear, Plum };
enum class Result { None = 0, Close = 1, Error = 2, Reward = 5 };
enum class Impostor { Apple };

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
    EXPECT_EQ(EnumName(static_cast<Result>(3)), "3");
    EXPECT_EQ(EnumName(Impostor::Apple), "0");
    EXPECT_EQ(EnumParse<Impostor>("Apple"), std::nullopt);
    EXPECT_TRUE(EnumNames<Impostor>().empty());
}

TEST_F(EnumNamesTest, TheFirstRegistrationWinsAndNamesAreNotShared) {
    RegisterEnum<Fruit>("Fruit", {"Kiwi"});
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(log().Count(LogType::Error), 0u);

    RegisterEnum<Impostor>("Fruit", {"Apple"});
    EXPECT_TRUE(log().Contains(LogType::Error, "another enum type is already registered as 'Fruit'"));
    EXPECT_EQ(EnumParse<Impostor>("Apple"), std::nullopt);
}

}  // namespace
}  // namespace engine
