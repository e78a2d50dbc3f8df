/*
 * Checks how a deep link becomes a table of parameters, first through the parser alone and then
 * through managers listening to the application. A link can be there before a manager is
 * constructed or arrive later as an activation. Either way its pairs are read back by static
 * lookup, and the first link read in a run settles them.
 */
#include "services/deeplink/deep_link_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/application.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using Pairs = std::map<std::string, std::string>;

std::string Repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += item + "/";
    return text;
}

TEST(DeepLinkParse, ItemsAfterTheFirstQuestionMark) {
    struct Case {
        const char* what;
        std::string link;
        Pairs pairs;
    };
    // The query runs from the first question mark to the next; slashes split it into items and a
    // comma splits key from value. In the trimming case {{a}b}} loses its outer braces and becomes
    // a}b, while {}1{2} becomes 1{2. The binary case passes its length of 7 because the text holds
    // a zero byte, where a plain literal would end.
    const Case cases[] = {
        {"braced pairs", "app://open?{a},{1}/{b},{2}", {{"a", "1"}, {"b", "2"}}},
        {"no question mark", "app://open/{a},{1}", {}},
        {"up to the next question mark", "app://open?{a},{1}?{b},{2}", {{"a", "1"}}},
        {"repeated key keeps the first", "x?{a},{1}/{a},{2}", {{"a", "1"}}},
        {"item without a comma skipped", "x?{a}/{b},{2}", {{"b", "2"}}},
        {"parts after the second ignored", "x?{a},{1},{9}", {{"a", "1"}}},
        {"braces trimmed only at the ends", "x?{{a}b}},{}1{2}", {{"a}b", "1{2"}}},
        {"unbraced", "x?a,1", {{"a", "1"}}},
        {"empty key and value", "x?,/{},{}", {{"", ""}}},
        {"empty query", "x?", {}},
        {"only slashes", "x?////", {}},
        {"one key repeated", "x?" + Repeated("{k},{v}", 400), {{"k", "v"}}},
        {"binary", std::string("x?\0,\xff/\x01", 7), {{std::string("\0", 1), "\xff"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DeepLinkManager::ParseDeepLink(c.link), c.pairs);
    }
}

TEST(DeepLinkParse, PairsAndLengthAreBounded) {
    std::string many = "x?";
    for (int i = 0; i < 500; ++i) many += std::to_string(i) + ",v/";
    EXPECT_EQ(DeepLinkManager::ParseDeepLink(many).size(), DeepLinkManager::kMaxParameters);
    // The link is six characters over the limit. It is refused whole, as the valid pair at its
    // front is not returned either.
    EXPECT_TRUE(
        DeepLinkManager::ParseDeepLink("x?a,1/" + std::string(DeepLinkManager::kMaxLinkLength, 'b')).empty());
}

class DeepLinkManagerTest : public engine::testing::HeadlessRuntime {};

TEST_F(DeepLinkManagerTest, OnlyTheFirstLinkOfTheRunIsRead) {
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "") << "before any table";
    DeepLinkManager first;
    DeepLinkManager second;
    engine::Application::ActivateDeepLink("app://?{a},{1}");
    engine::Application::ActivateDeepLink("app://?{a},{2}/{b},{3}");
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "1");
    // The later link is not merged in, not even for a key the first one lacked.
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("b"), "");
}

TEST_F(DeepLinkManagerTest, TheOpeningLinkIsReadAtConstruction) {
    // Set before the manager exists, as no activation follows to bring the link.
    runtime().application().absoluteURL = "app://?{campaign},{spring}";
    DeepLinkManager manager;
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("campaign"), "spring");
}

TEST_F(DeepLinkManagerTest, AnOverlongLinkIsNotReadAndSaysSo) {
    DeepLinkManager manager;
    engine::Application::ActivateDeepLink("app://?{a},{1}/" +
                                          std::string(DeepLinkManager::kMaxLinkLength, 'x'));
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("a"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "not read"));
}

}  // namespace
}  // namespace game
