#include "core/utils/dictionary_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <nlohmann/ordered_map.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {
namespace {

// Insertion-ordered, as the game's parameter dictionaries are; the pairs compare in order.
using Dict = nlohmann::ordered_map<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;
using Mode = DictionaryUtilities::ConflictMode;

Pairs PairsOf(const Dict& d) {
    return Pairs(d.begin(), d.end());
}
Dict DictOf(const Pairs& p) {
    Dict d;
    for (const auto& [k, v] : p) d.emplace(k, int(v));
    return d;
}

TEST(DictionaryUtilitiesTest, AddRangeResolvesConflictsByMode) {
    struct Case {
        const char* name;
        Pairs dest, source;
        Mode mode;
        Pairs expected;
    };
    const Case cases[] = {
        {"SkipKeepsDest", {{"a", 0}}, {{"a", 1}, {"b", 2}}, Mode::SKIP, {{"a", 0}, {"b", 2}}},
        {"OverwriteTakesSource", {{"a", 0}}, {{"a", 1}, {"b", 2}}, Mode::OVERWRITE, {{"a", 1}, {"b", 2}}},
        {"EmptySourceChangesNothing", {{"a", 0}}, {}, Mode::OVERWRITE, {{"a", 0}}},
        {"IntoEmptyKeepsSourceOrder", {}, {{"z", 1}, {"a", 2}}, Mode::SKIP, {{"z", 1}, {"a", 2}}},
        {"UnknownModeOnlyAddsMissing",
         {{"a", 0}},
         {{"a", 1}, {"b", 2}},
         static_cast<Mode>(7),
         {{"a", 0}, {"b", 2}}},
    };
    for (const Case& c : cases) {
        Dict dest = DictOf(c.dest);
        const Dict source = DictOf(c.source);
        DictionaryUtilities::AddRange(dest, source, c.mode);
        EXPECT_EQ(PairsOf(dest), c.expected) << c.name;
        EXPECT_EQ(PairsOf(source), c.source) << c.name;
    }
}

TEST(DictionaryUtilitiesTest, AddRangeWorksOnAnyDictionary) {
    std::map<int, std::string> sorted{{1, "x"}};
    DictionaryUtilities::AddRange(sorted, std::map<int, std::string>{{1, "y"}, {2, "z"}}, Mode::OVERWRITE);
    EXPECT_EQ(sorted, (std::map<int, std::string>{{1, "y"}, {2, "z"}}));

    std::unordered_map<std::string, double> hashed{{"k", 1.5}};
    DictionaryUtilities::AddRange(hashed, std::unordered_map<std::string, double>{{"k", 9.0}}, Mode::SKIP);
    EXPECT_EQ(hashed.at("k"), 1.5);
}

TEST(DictionaryUtilitiesTest, GetSubDictionaryFollowsTheKeyOrderAndSkipsMissingKeys) {
    const Dict d = DictOf({{"a", 1}, {"b", 2}, {"c", 3}});
    struct Case {
        std::vector<std::string> keys;
        Pairs expected;
    };
    const Case cases[] = {
        {{"b", "x"}, {{"b", 2}}},
        {{"c", "a"}, {{"c", 3}, {"a", 1}}},
        {{}, {}},
        {{"x", "x"}, {}},  // a repeated key that is absent is skipped both times
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairsOf(DictionaryUtilities::GetSubDictionary(d, c.keys)), c.expected);

    const std::array<std::string, 2> array{"b", "c"};
    EXPECT_EQ(PairsOf(DictionaryUtilities::GetSubDictionary(d, array)), (Pairs{{"b", 2}, {"c", 3}}));
    EXPECT_EQ(PairsOf(DictionaryUtilities::GetSubDictionary(d, {"a"})), (Pairs{{"a", 1}}));
}

TEST(DictionaryUtilitiesTest, GetSubDictionaryWithAPresentKeyListedTwiceFails) {
    const Dict d = DictOf({{"a", 1}, {"b", 2}});
    EXPECT_THROW(DictionaryUtilities::GetSubDictionary(d, std::vector<std::string>{"a", "b", "a"}),
                 std::invalid_argument);
}

TEST(DictionaryUtilitiesTest, MergeIntoNewOneCallsTheConflictRuleWithTheSecondValueFirst) {
    const Dict first = DictOf({{"a", 1}, {"b", 2}});
    const Dict second = DictOf({{"b", 30}, {"c", 4}});

    std::vector<std::pair<int, int>> calls;
    const Dict merged =
        DictionaryUtilities::MergeDictionariesIntoNewOne(first, second, [&](int fromSecond, int fromFirst) {
            calls.emplace_back(fromSecond, fromFirst);
            return fromSecond - fromFirst;
        });
    EXPECT_EQ(PairsOf(merged), (Pairs{{"a", 1}, {"b", 28}, {"c", 4}}));
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{30, 2}}));

    const Dict keyed = DictionaryUtilities::MergeDictionariesIntoNewOne(
        first, second, [](const std::string& key, int fromSecond, int fromFirst) {
            return static_cast<int>(key.size()) * 100 + fromSecond + fromFirst;
        });
    EXPECT_EQ(PairsOf(keyed), (Pairs{{"a", 1}, {"b", 132}, {"c", 4}}));
    EXPECT_EQ(PairsOf(first), (Pairs{{"a", 1}, {"b", 2}}));
}

TEST(DictionaryUtilitiesTest, TextForms) {
    struct Case {
        Pairs pairs;
        const char* keys;
        const char* paired;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{{"k", 5}}, "k", "k : 5"},
        {{{"x", 1}, {"y", -2}}, "x,y", "x : 1\ny : -2"},
    };
    for (const Case& c : cases) {
        const Dict d = DictOf(c.pairs);
        EXPECT_EQ(DictionaryUtilities::LogKeys(d), c.keys);
        EXPECT_EQ(DictionaryUtilities::ToPairedString(d), c.paired);
    }
    EXPECT_EQ(DictionaryUtilities::ToPairedString(std::map<std::string, double>{{"f", 0.5}}), "f : 0.5");
}

}  // namespace
}  // namespace game
