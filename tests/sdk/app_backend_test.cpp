/*
 * Reads three documents from the scripted store and checks whether and when each read answers and
 * what the recorder keeps of it.
 */
#include "sdk/app_backend.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sdk/recorder.h"
#include "tests/support/headless_runtime.h"

namespace sdk {
namespace {

class DocumentStoreTest : public engine::testing::HeadlessRuntime {};

TEST_F(DocumentStoreTest, OnlyPutGroupsAnswerAndReadsAreRecordedByTheirGroupAlone) {
    DocumentStore& store = DocumentStore::Current();
    // The trailing {2, 0} delays the answer: Rates is still outstanding after one tick, while
    // Broken, put without a latency, has answered.
    store.Put("US", "secret-unit", "Rates", DocumentStore::Fields{{"Facebook", "1.5"}}, {2, 0});
    // A group put without fields answers with no value, which the callback below turns into "
    // failed".
    store.Put("US", "secret-unit", "Broken", std::nullopt);
    std::vector<std::string> answers;
    const auto read = [&](const char* identifier) {
        store.Get("US", "secret-unit", identifier, true, [&answers, identifier](const auto& fields) {
            answers.push_back(std::string(identifier) + (fields ? " " + fields->at("Facebook") : " failed"));
        });
    };
    read("Rates");
    read("Broken");
    read("Unknown");  // never answers
    Tick();
    EXPECT_EQ(answers, std::vector<std::string>{"Broken failed"});
    Tick(60);
    EXPECT_EQ(answers, (std::vector<std::string>{"Broken failed", "Rates 1.5"}));
    EXPECT_EQ(Recorder::Current().Count(DocumentStore::kSdk, "getDocument", "Rates"), 1u);
    const std::string lines = Recorder::Current().ToJsonLines();
    // The first two arguments of Get must not reach the records; the read is found by its
    // identifier, Rates.
    EXPECT_EQ(lines.find("secret"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("\"US\""), std::string::npos) << lines;
}

}  // namespace
}  // namespace sdk
