/*
 * Checks merging one string dictionary into another and picking out a part of one by a list of
 * keys. The dictionaries keep insertion order and are compared as lists of pairs, so the order of
 * the entries counts as well as their content.
 */
#include "services/utils/dictionary_utilities.h"

#include <gtest/gtest.h>

#include <nlohmann/ordered_map.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::services {
namespace {

using Dict = nlohmann::ordered_map<std::string, std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Mode = DictionaryUtilities::ConflictMode;

// Both namespaces have a DictionaryUtilities; being distinct types, their modes cannot be passed
// to each other's functions by mistake.
static_assert(!std::is_same_v<Mode, game::DictionaryUtilities::ConflictMode>,
              "the telemetry layer has its own conflict mode");
static_assert(static_cast<int>(Mode::SKIP) == 0 && static_cast<int>(Mode::OVERWRITE) == 1);

Pairs PairsOf(const Dict& d) {
    return Pairs(d.begin(), d.end());
}

TEST(ServicesDictionaryUtilitiesTest, CallerKeysWinUnderSkipAndTracingValuesUnderOverwrite) {
    struct Case {
        Mode mode;
        Pairs expected;
    };
    // The modes differ only for a key present on both sides, LevelIndex; LevelTag is new and is
    // added under either one.
    const Case cases[] = {
        {Mode::SKIP, {{"LevelIndex", "caller"}, {"LevelTag", "Ca"}}},
        {Mode::OVERWRITE, {{"LevelIndex", "3"}, {"LevelTag", "Ca"}}},
    };
    for (const Case& c : cases) {
        Dict params;
        params.emplace("LevelIndex", "caller");
        Dict tracing;
        tracing.emplace("LevelIndex", "3");
        tracing.emplace("LevelTag", "Ca");
        DictionaryUtilities::AddRange(params, tracing, c.mode);
        EXPECT_EQ(PairsOf(params), c.expected);
    }
}

// The result follows the requested keys, not the source: LevelIndex comes before TriggerAction
// although it was inserted later. Requested keys that the source lacks are left out, with no empty
// entry in their place.
TEST(ServicesDictionaryUtilitiesTest, SubDictionaryFromAnArrayOfKeys) {
    Dict tracing;
    tracing.emplace("TriggerAction", "start");
    tracing.emplace("LevelIndex", "3");
    tracing.emplace("SessionTime", "12");
    const std::string keys[] = {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"};
    EXPECT_EQ(PairsOf(DictionaryUtilities::GetSubDictionary(tracing, keys)),
              (Pairs{{"LevelIndex", "3"}, {"TriggerAction", "start"}}));
}

}  // namespace
}  // namespace game::services
