/*
 * Loads texts, templates and fonts by their path among the resources and checks that repeated
 * loads share one object. These calls answer at once, with no handle and no frame to wait for. A
 * resource that is not there gives null in silence, while a path that is empty, absolute or climbs
 * out gives null and logs an error.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "tests/engine/assets/test_types.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class ResourcesTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        testing::RegisterTestTypes();
        AssetCatalog::SetContentRoot("tests/engine/assets/data");
    }
};

TEST_F(ResourcesTest, TextIsFoundWithOrWithoutItsExtensionAndSharedAfterwards) {
    auto values = Resources::LoadText("RCDefault/Values");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->name(), "Values");
    // The text is the file's content unchanged, down to the final line break.
    EXPECT_EQ(values->text(), "{\"InterstitialShowGap\": 30}\n");
    // Compares pointers, not contents: the second load must return the very same object.
    EXPECT_EQ(Resources::LoadText("RCDefault/Values"), values);

    auto readme = Resources::LoadText("Notes/readme");
    ASSERT_TRUE(readme);
    EXPECT_EQ(readme->text(), "plain text resource\n");
    // Loaded first without and then with the extension, so both spellings must lead to one cache
    // entry.
    EXPECT_EQ(Resources::LoadText("Notes/readme.txt"), readme);
}

TEST_F(ResourcesTest, TemplatesAndFontsAreLoadedOnce) {
    auto popup = Resources::LoadTemplate("InGamePopups/InGamePopupTemplate");
    ASSERT_TRUE(popup);
    EXPECT_EQ(Resources::LoadTemplate("InGamePopups/InGamePopupTemplate"), popup);
    EXPECT_EQ(popup->GetComponent<testing::Probe>()->label, "popup template");
    // The instance comes out inactive, as an object authored that way must.
    EXPECT_FALSE(popup->Instantiate()->activeSelf());

    auto font = Resources::LoadFont("InGamePopups/ChineseFont");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "ChineseFont");
    // The same object for every caller, so a fallback added once is seen by every user of the font.
    font->fallbackFontTable.push_back(std::make_shared<Font>("Fallback", "Fallback.ttf"));
    EXPECT_EQ(Resources::LoadFont("InGamePopups/ChineseFont")->fallbackFontTable.size(), 1u);
}

TEST_F(ResourcesTest, MissingResourcesAreNullWithoutAnError) {
    EXPECT_EQ(Resources::LoadText("RCDefault/Nothing"), nullptr);
    // The name exists, but as a text. A resource of another kind counts as missing here, and so
    // does the font asked for below.
    EXPECT_EQ(Resources::LoadTemplate("Notes/readme"), nullptr);
    EXPECT_EQ(Resources::LoadFont("RCDefault/Values"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0u);
}

TEST_F(ResourcesTest, PathsLeavingTheContentRootAreRefused) {
    for (const char* path : {"../catalog.json", "../../data/catalog", "/etc/hostname", ""}) {
        // Emptied before every path, so the count of one belongs to this path and is not a sum
        // over earlier rounds.
        log().Clear();
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
        EXPECT_EQ(log().Count(LogType::Error), 1u) << path;
    }
    // The template and font loaders must refuse the same kind of path as the text loader.
    EXPECT_EQ(Resources::LoadTemplate("../Templates/popup"), nullptr);
    EXPECT_EQ(Resources::LoadFont("../Resources/InGamePopups/ChineseFont"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "leaves the content root"));
}

}  // namespace
}  // namespace engine
