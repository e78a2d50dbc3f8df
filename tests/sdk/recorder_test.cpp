/*
 * Checks the log of SDK calls: its JSON text, its filters, its numbering and its file output,
 * along with the ordered parameter list that a record carries. Records are added by hand through
 * Recorder::Current() and read back either as objects or as JSON lines. Much of the expected text
 * is compared literally, so member order and number format are part of what is fixed here.
 */
#include "sdk/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/headless_runtime.h"

namespace sdk {
namespace {

class RecorderTest : public engine::testing::HeadlessRuntime {};

TEST_F(RecorderTest, WritesOneJsonObjectPerLineWithFieldsInOrderAndNumbersAsNumbers) {
    Tick(340);  // frame 340 at 1/60 s is 5.667 s
    Recorder::Current().Add("app_backend", "logEvent", "GD_LevelStart", {{"LevelIndex", 0}});
    // Mixes kinds of value the writer must tell apart: the float has to print as 0.3 without the
    // extra digits it gains when widened to double, the text "2" keeps its quotes, and 5000000000
    // does not fit in 32 bits.
    Recorder::Current().Add(
        "app_backend", "logEvent", "RC_ResponseTime",
        {{"rsp_time", 0.3f}, {"segment_0_25", "2"}, {"IsSuccess", true}, {"m_Big", 5000000000LL}});

    const std::string lines = Recorder::Current().ToJsonLines();
    EXPECT_EQ(
        lines,
        "{\"seq\":1,\"frame\":340,\"time\":5.667,\"sdk\":\"app_backend\",\"call\":\"logEvent\","
        "\"name\":\"GD_LevelStart\",\"params\":{\"LevelIndex\":0}}\n"
        "{\"seq\":2,\"frame\":340,\"time\":5.667,\"sdk\":\"app_backend\",\"call\":\"logEvent\","
        "\"name\":\"RC_ResponseTime\",\"params\":{\"rsp_time\":0.3,\"segment_0_25\":\"2\",\"IsSuccess\":true,"
        "\"m_Big\":5000000000}}\n");
}

TEST_F(RecorderTest, TextThatIsNotUtf8IsWrittenWithReplacementsInsteadOfStoppingTheProgram) {
    // 0x81 is a continuation byte without a lead byte and 0xFF never occurs in UTF-8, so each
    // becomes one U+FFFD, the bytes EF BF BD, while the c before them stays.
    Recorder::Current().Add("app_backend", "logEvent", "ConfigTag",
                            {{"AppliedConfig", std::string("c\x81\xFF")}});
    Recorder::Current().Add("app_backend", "logEvent", "Next");
    const std::string lines = Recorder::Current().ToJsonLines();
    EXPECT_NE(lines.find("\"AppliedConfig\":\"c\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"name\":\"Next\""), std::string::npos);
}

TEST_F(RecorderTest, FindsByEveryGivenFilterInOrder) {
    Recorder& recorder = Recorder::Current();
    recorder.Add("app_backend", "logEvent", "A");
    recorder.Add("social", "logAppEvent", "A");
    recorder.Add("app_backend", "setUserProperty", "B");
    recorder.Add("app_backend", "logEvent", "C");

    auto events = recorder.Find("app_backend", "logEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "A");
    EXPECT_EQ(events[1].name, "C");
    // An empty filter matches everything, so this counts A from both SDKs.
    EXPECT_EQ(recorder.Count("", "", "A"), 2u);
    EXPECT_EQ(recorder.Count("social"), 1u);
}

TEST_F(RecorderTest, ForgottenRecordsAreNoLongerKeptButStillCountedAndNumberingGoesOn) {
    Recorder& recorder = Recorder::Current();
    recorder.Add("app_backend", "logEvent", "A");
    recorder.Add("social", "logAppEvent", "A");
    recorder.ForgetRecords();
    recorder.Add("app_backend", "logEvent", "A");
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].seq, 3u);
    // Find sees only what is still held, here the third record, while Count includes the forgotten
    // ones: 1 against 3.
    EXPECT_EQ(recorder.Find("", "", "A").size(), 1u);
    EXPECT_EQ(recorder.Count("", "", "A"), 3u);
    EXPECT_EQ(recorder.Count("app_backend", "logEvent", "A"), 2u);
    EXPECT_EQ(recorder.Count("social"), 1u);
    EXPECT_EQ(recorder.Count("app_backend", "", "B"), 0u);
}

TEST_F(RecorderTest, WritesTheLinesToAFileAndReportsAnUnwritableOne) {
    Recorder::Current().Add("store_review", "requestReviewFlow", "");
    const auto path = std::filesystem::temp_directory_path() / "coredata_recorder_test.jsonl";
    ASSERT_TRUE(Recorder::Current().WriteJsonLines(path));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), Recorder::Current().ToJsonLines());
    std::filesystem::remove(path);

    EXPECT_FALSE(Recorder::Current().WriteJsonLines("/nonexistent-dir/records.jsonl"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Could not write the SDK records"));
}

TEST_F(RecorderTest, EachRuntimeStartsWithAnEmptyRecord) {
    EXPECT_TRUE(Recorder::Current().Records().empty());
}

TEST(ParametersTest, SetKeepsTheFirstPositionAndAddIfAbsentKeepsTheFirstValue) {
    Parameters params{{"a", 1}, {"b", "x"}};
    // Replacing a value leaves the key where it was, so a still comes before b in the JSON.
    params.Set("a", 2);
    EXPECT_FALSE(params.AddIfAbsent("b", "y"));
    EXPECT_TRUE(params.AddIfAbsent("c", 1.5));
    EXPECT_EQ(params.ToJson().dump(), R"({"a":2,"b":"x","c":1.5})");
    // The text form of a bool is capitalised, unlike the true that the JSON lines contain.
    EXPECT_EQ(ValueText(Value(true)), "True");
    EXPECT_EQ(ValueText(Value(1.5f)), "1.5");
}

}  // namespace
}  // namespace sdk
