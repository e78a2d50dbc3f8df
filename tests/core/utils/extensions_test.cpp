#include "core/utils/extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/transform.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

class ExtensionsTest : public engine::testing::HeadlessRuntime {};

TEST_F(ExtensionsTest, PickRandomOnAnEmptyListLogsAndGivesTheDefault) {
    std::vector<std::string> empty;
    EXPECT_EQ(Extensions::PickRandom(empty, true), "");
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "PickRandom() --> There is no item in the list!"));
}

TEST_F(ExtensionsTest, PickRandomRemovesThePickedItemOnlyWhenAsked) {
    std::vector<int> list{4, 5, 6};
    const int kept = Extensions::PickRandom(list);
    EXPECT_THAT(list, ElementsAre(4, 5, 6));
    EXPECT_NE(std::find(list.begin(), list.end(), kept), list.end());

    const int removed = Extensions::PickRandom(list, true);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::find(list.begin(), list.end(), removed), list.end());
}

TEST_F(ExtensionsTest, PickRandomWithAWeightFunctionNeverPicksAWeightlessItem) {
    std::vector<int> list{10, 20, 30};
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(Extensions::PickRandom(list, false, [](const int& v) { return v == 20 ? 0.0f : 1.0f; }),
                  20);
}

// Draw counts per index over many draws from a seeded runtime.
struct WeightCase {
    const char* name;
    std::vector<float> weights;
    std::vector<int> minCounts;  // of 4000 draws
    std::vector<int> maxCounts;
};

class WeightedPickTest : public ExtensionsTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightedPickTest, DrawsFollowTheWeights) {
    const WeightCase& c = GetParam();
    std::vector<int> counts(c.weights.size(), 0);
    for (int i = 0; i < 4000; ++i)
        ++counts[Extensions::PickRandomIndexWithProbability(c.weights, [](const float& w) { return w; })];
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_GE(counts[i], c.minCounts[i]) << "index " << i;
        EXPECT_LE(counts[i], c.maxCounts[i]) << "index " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPickTest,
    ::testing::Values(WeightCase{"AllZeroIsUniform", {0, 0, 0}, {1150, 1150, 1150}, {1520, 1520, 1520}},
                      WeightCase{"ZeroWeightNeverDrawn", {1, 0, 3}, {850, 0, 2850}, {1150, 0, 3150}},
                      WeightCase{"LeadingZeroWeightNeverDrawn", {0, 2}, {0, 4000}, {0, 4000}},
                      WeightCase{"SingleItem", {5}, {4000}, {4000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtensionsTest, PickRandomNoRepeatSkipsExcludedItemsAndRefillsWhenEmpty) {
    const std::vector<int> all{1, 2, 3};
    std::vector<int> working;
    const int first = Extensions::PickRandomNoRepeat(all, working, {2});
    const int second = Extensions::PickRandomNoRepeat(all, working, {2});
    EXPECT_THAT((std::vector<int>{first, second}), UnorderedElementsAre(1, 3));
    EXPECT_TRUE(working.empty());

    const int third = Extensions::PickRandomNoRepeat(all, working, {2});
    EXPECT_TRUE(third == 1 || third == 3);
    EXPECT_EQ(working.size(), 1u);
}

TEST_F(ExtensionsTest, PickRandomNoRepeatGivesEveryItemOnceBeforeAnyRepeats) {
    const std::vector<std::string> names{"Ann", "Bob", "Cem", "Dee", "Eli"};
    std::vector<std::string> working;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> drawn;
        for (std::size_t i = 0; i < names.size(); ++i)
            drawn.push_back(Extensions::PickRandomNoRepeat(names, working));
        EXPECT_THAT(drawn, UnorderedElementsAreArray(names)) << "round " << round;
    }
}

TEST_F(ExtensionsTest, PickRandomNoRepeatWithEverythingExcludedLogsAndGivesTheDefault) {
    std::vector<int> working;
    EXPECT_EQ(Extensions::PickRandomNoRepeat<int>({7}, working, {7}), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no item in the list!"));
}

struct ElementsCase {
    std::vector<int> list;
    int count;
    std::size_t expectedSize;
};

TEST_F(ExtensionsTest, GetRandomElementsTakesDistinctPositions) {
    const ElementsCase cases[] = {
        {{1, 2, 3, 4, 5}, 2, 2}, {{1, 2, 3}, 10, 3}, {{7, 7, 8}, 3, 3},
        {{1, 2}, 0, 0},          {{1, 2}, -1, 0},    {{}, 2, 0},
    };
    for (const ElementsCase& c : cases) {
        const std::vector<int> got = Extensions::GetRandomElements(c.list, c.count);
        ASSERT_EQ(got.size(), c.expectedSize) << "count " << c.count;
        // Every picked item comes from a position of its own: no item more often than in the list.
        for (int v : got)
            EXPECT_LE(std::count(got.begin(), got.end(), v), std::count(c.list.begin(), c.list.end(), v));
    }
}

TEST_F(ExtensionsTest, GetRandomElementsOrderIsRandom) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    bool sawOtherOrder = false;
    for (int i = 0; i < 20 && !sawOtherOrder; ++i)
        sawOtherOrder = Extensions::GetRandomElements(list, 6) != list;
    EXPECT_TRUE(sawOtherOrder);
}

struct ProbabilityCase {
    float probability;
    int minTrue;  // of 2000 checks
    int maxTrue;
};

TEST_F(ExtensionsTest, ReturnProbabilityResultIsAPercentageCheck) {
    const ProbabilityCase cases[] = {
        {0, 0, 2}, {20, 320, 480}, {50, 900, 1100}, {100, 2000, 2000}, {150, 2000, 2000}};
    for (const ProbabilityCase& c : cases) {
        int hits = 0;
        for (int i = 0; i < 2000; ++i) hits += Extensions::ReturnProbabilityResult(c.probability) ? 1 : 0;
        EXPECT_GE(hits, c.minTrue) << c.probability;
        EXPECT_LE(hits, c.maxTrue) << c.probability;
    }
}

TEST_F(ExtensionsTest, DoForAllVisitsEveryItemInOrder) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    Extensions::DoForAll(list, [&](int& v) {
        seen.push_back(v);
        v *= 10;
    });
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_THAT(list, ElementsAre(10, 20, 30));
}

TEST_F(ExtensionsTest, MinTakesTheFirstOfTheSmallestAndLogsOnAnEmptyList) {
    using Named = std::pair<std::string, int>;
    const std::vector<Named> items{{"a", 3}, {"b", 1}, {"c", 2}, {"d", 1}};
    EXPECT_EQ(Extensions::Min(items, [](const Named& n) { return n.second; })->first, "b");

    EXPECT_FALSE(Extensions::Min(std::vector<Named>{}, [](const Named& n) { return n.second; }).has_value());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Min --> There is no item in the list!"));
}

TEST_F(ExtensionsTest, CountAndCompareGoByIdentityNotByValue) {
    const std::string a = "same", b = "same";
    const std::vector<const std::string*> list{&a, &b, &a};
    EXPECT_EQ(Extensions::CheckCountOfItem(list, &a), 2);
    EXPECT_TRUE(Extensions::CompareTwo(&a, &a));
    EXPECT_FALSE(Extensions::CompareTwo(&a, &b));
}

enum class Fruit { Apple = 0, Pear = 1, Plum = 2 };

TEST_F(ExtensionsTest, ListConversions) {
    EXPECT_THAT(Extensions::ConvertIntegerListValuesToEnum<Fruit>({2, 0}),
                ElementsAre(Fruit::Plum, Fruit::Apple));
    EXPECT_THAT(Extensions::ConvertListValuesToInt(std::vector<Fruit>{Fruit::Pear, Fruit::Plum}),
                ElementsAre(1, 2));

    EXPECT_THAT(Extensions::ParseStringListValuesToInts({"1", "", "-2", "x3", "40"}), ElementsAre(1, -2, 40));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"x3\" is not an integer"));

    EXPECT_THAT(Extensions::ParseStringListValuesToFloats({"1.5", "2", "abc", ""}), ElementsAre(1.5f, 2.0f));
    EXPECT_EQ(log().Count(engine::LogType::Error), 3u);
}

TEST_F(ExtensionsTest, QueueOperationsKeepTheOrderOfItemsAndQueue) {
    std::deque<int> queue{5};
    Extensions::AddRange(queue, std::vector<int>{6, 7});
    EXPECT_THAT(queue, ElementsAre(5, 6, 7));
    Extensions::PutFront(queue, std::vector<int>{1, 2});
    EXPECT_THAT(queue, ElementsAre(1, 2, 5, 6, 7));
    Extensions::PutFront(queue, 0);
    EXPECT_THAT(queue, ElementsAre(0, 1, 2, 5, 6, 7));
}

TEST_F(ExtensionsTest, CountOfCountsEqualCharacters) {
    EXPECT_EQ(Extensions::CountOf("a,b,,c", ','), 3);
    EXPECT_EQ(Extensions::CountOf("", ','), 0);
}

TEST_F(ExtensionsTest, ReturnNumberAtIndexReadsTheDigitOfTheText) {
    struct Case {
        long long number;
        int index;
        int expected;
    };
    const Case cases[] = {{1234, 2, 3}, {1234, 0, 1}, {1234, 3, 4}, {-56, 1, 5}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Extensions::ReturnNumberAtIndex(c.number, c.index), c.expected);

    const Case bad[] = {{1234, 4, -1}, {1234, -1, -1}, {-56, 0, -1}};
    for (const Case& c : bad) EXPECT_EQ(Extensions::ReturnNumberAtIndex(c.number, c.index), c.expected);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3u);
}

struct AlphabeticCase {
    const char* source;
    int amount;
    bool upper;
    const char* expected;
};

TEST_F(ExtensionsTest, AlphabeticAdditionCarriesLeftAndGrowsOnOverflow) {
    const AlphabeticCase cases[] = {
        {"AZ", 1, true, "BA"},    {"Z", 1, true, "AA"},   {"ZZ", 1, true, "AAA"},  {"A", 0, true, "A"},
        {"A", 25, true, "Z"},     {"A", 26, true, "AA"},  {"A", 702, true, "AAA"}, {"", 1, true, "A"},
        {"AAZ", 27, true, "ACA"}, {"az", 1, false, "ba"}, {"zz", 1, false, "aaa"}, {"y", 3, false, "ab"},
    };
    for (const AlphabeticCase& c : cases) {
        const std::string got = c.upper ? Extensions::UpperCaseAlphabeticAddition(c.source, c.amount)
                                        : Extensions::LowerCaseAlphabeticAddition(c.source, c.amount);
        EXPECT_EQ(got, c.expected) << c.source << " + " << c.amount;
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(ExtensionsTest, AlphabeticAdditionRejectsOtherCharactersAndNegativeAmounts) {
    const AlphabeticCase cases[] = {
        {"Ab", 1, true, "Ab"},
        {"A1", 1, true, "A1"},
        {"AB", 1, false, "AB"},
        {"B", -1, true, "B"},
    };
    for (const AlphabeticCase& c : cases) {
        const std::string got = c.upper ? Extensions::UpperCaseAlphabeticAddition(c.source, c.amount)
                                        : Extensions::LowerCaseAlphabeticAddition(c.source, c.amount);
        EXPECT_EQ(got, c.expected) << c.source << " + " << c.amount;
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 4u);
}

TEST_F(ExtensionsTest, SeparateCamelCaseWiseGivesTheFirstRunAndTheNextCharacter) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"helloWorld", {"hello", "W"}},
        {"Hello", {"H", "e"}},
        {"HTMLParser", {"HTMLP", "a"}},
        {"abc", {"abc"}},
        {"ABC", {"ABC"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::SeparateCamelCaseWise(c.text), c.expected) << c.text;
}

TEST_F(ExtensionsTest, XyToXzPutsYOnTheGround) {
    EXPECT_EQ(Extensions::XY_TO_XZ({2.0f, 3.0f}), glm::vec3(2.0f, 0.0f, 3.0f));
}

TEST_F(ExtensionsTest, TransformResetsDifferInWhichPositionBecomesZero) {
    auto* parent = engine::GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    auto* a = engine::GameObject::Create("a", parent)->transform();
    auto* b = engine::GameObject::Create("b", parent)->transform();
    for (auto* t : {a, b}) {
        t->SetLocalPosition({4, 5, 6});
        t->SetLocalEulerAngles({0, 90, 0});
        t->SetLocalScale({2, 2, 2});
    }

    Extensions::ResetTransformExtension(a);
    Extensions::ResetLocalTransform(b);

    EXPECT_EQ(a->position(), glm::vec3(0));
    EXPECT_EQ(b->localPosition(), glm::vec3(0));
    EXPECT_EQ(b->position(), glm::vec3(1, 2, 3));
    for (auto* t : {a, b}) {
        EXPECT_EQ(t->localRotation(), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(t->localScale(), glm::vec3(1));
    }
}

}  // namespace
}  // namespace game
