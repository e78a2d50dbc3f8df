/*
 * Checks the country lookup against a scripted HTTP client: which services are asked, and what
 * record, event and logs are left behind. FetchCountry asks the fixture's three services in turn,
 * and the ticks that follow deliver the answers through the main-thread queue. IPLocation is
 * reached through static calls, so its record carries over from one lookup to the next within a
 * test.
 */
#include "services/country/ip_location.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/main_thread.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Answers each URL as scripted, a frame later through the main-thread queue, as the real client does.
class ScriptedClient : public HttpClient {
  public:
    // Keyed by the exact URL. One with no entry gets a failed answer with status 0, which is how
    // the table below plays an unreachable service.
    std::map<std::string, HttpAnswer> answers;
    std::vector<std::string> asked;
    // Holding: answers wait for Release.
    bool hold = false;
    std::vector<std::function<void()>> held;
    void Get(const std::string& url, Done done) override {
        asked.push_back(url);
        auto found = answers.find(url);
        HttpAnswer answer =
            found != answers.end() ? found->second : HttpAnswer{false, 0, "", "unreachable " + url};
        auto deliver = [done = std::move(done), answer]() { done(answer); };
        if (hold)
            held.push_back(std::move(deliver));
        else
            engine::MainThread::Post(std::move(deliver));
    }
    void Release() {
        // The list is emptied before the answers are posted, so a second Release sends none of
        // them again. They still need a tick to arrive, and hold stays as it was.
        for (auto& deliver : std::exchange(held, {})) engine::MainThread::Post(std::move(deliver));
    }
};

HttpAnswer Ok(std::string body) {
    return {true, 200, std::move(body), ""};
}
HttpAnswer Status(long status) {
    return {false, status, "", "HTTP " + std::to_string(status)};
}

class IPLocationTest : public engine::testing::HeadlessRuntime {
  protected:
    IPLocationTest() {
        // s1 answers with the bare code, s2 and s3 with JSON that carries it under the named
        // field.
        IPLocation::SetPossibleServices({{"s1", ""}, {"s2", "countryCode"}, {"s3", "country_code"}});
        IPLocation::SetHttpClient(client_);
        IPLocation::LocationObtained().Subscribe([this](IPLocationData data) { events_.push_back(data); });
        runner_ = engine::GameObject::Create("Boot")->AddComponent<engine::Behaviour>();
    }
    void RunChain() {
        IPLocation::FetchCountry(runner_);
        // Ten frames leave room for all three services to answer one after another.
        Tick(10);
    }
    std::shared_ptr<ScriptedClient> client_ = std::make_shared<ScriptedClient>();
    std::vector<IPLocationData> events_;
    engine::Behaviour* runner_ = nullptr;
};

TEST_F(IPLocationTest, ChainStopsAtTheFirstValidAnswer) {
    using Status_ = IPLocationData::StatusType;
    struct Case {
        const char* what;
        std::map<std::string, HttpAnswer> answers;
        std::vector<std::string> asked;
        IPLocationData record;
        // Counts failed requests: a 503 gives one and three unreachable services give three, while
        // a bad body in a successful answer gives none.
        std::size_t errorLogs;
    };
    const Case cases[] = {
        {"first answers two letters", {{"s1", Ok("DE")}}, {"s1"}, {Status_::Obtained, "DE"}, 0},
        {"first fails, second's field empty, third answers",
         {{"s1", Status(503)}, {"s2", Ok(R"({"countryCode":""})")}, {"s3", Ok(R"({"country_code":"FR"})")}},
         {"s1", "s2", "s3"},
         {Status_::Obtained, "FR"},
         1},
        {"garbage JSON fails without an error log",
         {{"s1", Ok("")}, {"s2", Ok("{not json")}, {"s3", Ok(R"({"country_code":"IT"})")}},
         {"s1", "s2", "s3"},
         {Status_::Obtained, "IT"},
         0},
        {"a code that is no two letters fails",
         {{"s1", Ok("Germany")},
          {"s2", Ok(R"({"countryCode":"D1"})")},
          {"s3", Ok(R"({"country_code":"ES"})")}},
         {"s1", "s2", "s3"},
         {Status_::Obtained, "ES"},
         0},
        {"all unreachable", {}, {"s1", "s2", "s3"}, {Status_::Failed, "-"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the country of the case before. The events are cleared after this, so one raised
        // by the reset itself would not count.
        IPLocation::SetData({});
        client_->answers = c.answers;
        client_->asked.clear();
        events_.clear();
        log().Clear();
        RunChain();
        EXPECT_EQ(client_->asked, c.asked);
        EXPECT_EQ(IPLocation::Data(), c.record);
        EXPECT_EQ(log().Count(engine::LogType::Error), c.errorLogs);
        EXPECT_FALSE(IPLocation::Busy());
        // A chain that ends in failure still leaves a record, with "-" as the country, but raises
        // no event.
        if (c.record.Status == Status_::Obtained)
            EXPECT_EQ(events_, std::vector<IPLocationData>{c.record});
        else
            EXPECT_TRUE(events_.empty());
    }
}

TEST_F(IPLocationTest, HttpErrorLogsTheClientTextOnly) {
    client_->answers = {{"s1", {false, 404, "secret body", "HTTP 404 from https://host/path"}},
                        {"s2", Ok(R"({"countryCode":"PL"})")}};
    RunChain();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "HTTP 404 from https://host/path"));
    EXPECT_FALSE(log().Contains("secret body"));
}

TEST_F(IPLocationTest, NoClientNoLookup) {
    // A null client means no lookup at all rather than a failed request, which would have logged
    // an error.
    IPLocation::SetHttpClient(nullptr);
    RunChain();
    EXPECT_EQ(IPLocation::Data(), IPLocationData{});
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(IPLocationTest, AnswerAfterTheRunnerIsGoneIsDropped) {
    client_->answers = {{"s1", Ok("DE")}};
    client_->hold = true;
    IPLocation::FetchCountry(runner_);
    // The request is already out when its runner is destroyed. The ticks let the destruction take
    // effect before the held answer is let go.
    engine::Object::Destroy(runner_->gameObject());
    Tick(2);
    client_->Release();
    Tick(2);
    EXPECT_EQ(IPLocation::Data(), IPLocationData{});
    EXPECT_TRUE(events_.empty());
}

TEST_F(IPLocationTest, DoAfterCountryObtainedRunsOnceAtOnceOrLater) {
    int calls = 0;
    IPLocation::DoAfterCountyObtained([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    client_->answers = {{"s1", Ok("DE")}};
    RunChain();
    EXPECT_EQ(calls, 1);
    // With a country known the callback runs inside this call, without a tick. A total of 2 also
    // shows that the first callback was not run again.
    IPLocation::DoAfterCountyObtained([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(IPLocationServices, BuiltInListMatchesTheAnswerFormats) {
    engine::Runtime runtime;
    const std::vector<std::string> fields = {"",        "countryCode",  "country_code", "country_code",
                                             "country", "country_code", "country_code"};
    const auto& services = IPLocation::DefaultServices();
    ASSERT_EQ(services.size(), fields.size());
    for (std::size_t i = 0; i < services.size(); ++i) {
        EXPECT_EQ(services[i].countryField, fields[i]) << i;
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(services[i].endpoint.rfind("https://", 0), 0u) << services[i].endpoint;
        EXPECT_EQ(services[i].endpoint.find('?'), std::string::npos) << services[i].endpoint;
    }
}

}  // namespace
}  // namespace game
