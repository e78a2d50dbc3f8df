#include "services/country/curl_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/gameobject.h"
#include "services/country/ip_location.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A key and a self-signed certificate for 127.0.0.1, made for this test program alone and written to
// a temporary folder; only the clients given its file trust it.
class TestCertificate {
  public:
    TestCertificate() : dir_(fs::temp_directory_path() / ("country_https_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
        X509_sign(cert, key, EVP_sha256());
        Write(certFile(), [&](FILE* f) { PEM_write_X509(f, cert); });
        Write(keyFile(),
              [&](FILE* f) { PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    ~TestCertificate() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string certFile() const { return (dir_ / "cert.pem").string(); }
    std::string keyFile() const { return (dir_ / "key.pem").string(); }

  private:
    static void AddExtension(X509* cert, int nid, const char* value) {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    template <class F>
    static void Write(const std::string& path, F write) {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        write(f);
        std::fclose(f);
    }
    fs::path dir_;
};

// The services over loopback: each path answers one way.
class LoopbackServices {
  public:
    explicit LoopbackServices(const TestCertificate& cert)
        : server_(cert.certFile().c_str(), cert.keyFile().c_str()) {
        server_.Get("/plain", [](const auto&, auto& res) { res.set_content("DE\n", "text/plain"); });
        server_.Get("/json", [](const auto&, auto& res) {
            res.set_content(R"({"country_code":"FR"})", "application/json");
        });
        server_.Get("/empty-field", [](const auto&, auto& res) {
            res.set_content(R"({"countryCode":""})", "application/json");
        });
        server_.Get("/error", [](const auto&, auto& res) {
            res.status = 503;
            res.set_content("busy", "text/plain");
        });
        server_.Get("/slow", [](const auto&, auto& res) {
            std::this_thread::sleep_for(700ms);
            res.set_content("SE", "text/plain");
        });
        server_.Get("/garbage", [](const auto&, auto& res) {
            res.set_content(std::string("\x00\xff{\"country\":\x01", 14), "application/json");
        });
        server_.Get("/huge", [](const auto&, auto& res) {
            res.set_content(std::string(kMaxCountryAnswerBytes * 4, 'a'), "text/plain");
        });
        server_.Get("/redirect", [this](const auto&, auto& res) { res.set_redirect(Url("/json")); });
        server_.Get("/loop", [this](const auto&, auto& res) { res.set_redirect(Url("/loop")); });
        server_.Get("/to-plain-http", [this](const auto&, auto& res) {
            res.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServices() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

// One certificate and one server for every test of a suite.
struct Loopback {
    static void Start() {
        cert = std::make_unique<TestCertificate>();
        services = std::make_unique<LoopbackServices>(*cert);
    }
    static void Stop() {
        services.reset();
        cert.reset();
    }
    static inline std::unique_ptr<TestCertificate> cert;
    static inline std::unique_ptr<LoopbackServices> services;
};

class CurlHttpClientTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { Loopback::Start(); }
    static void TearDownTestSuite() { Loopback::Stop(); }
    static CurlHttpOptions Trusting() {
        CurlHttpOptions options;
        options.caFile = Loopback::cert->certFile();
        options.connectTimeout = 1000ms;
        options.totalTimeout = 300ms;
        return options;
    }
};

TEST_F(CurlHttpClientTest, EachKindOfAnswer) {
    struct Case {
        const char* path;
        bool ok;
        long status;
        std::string body;
        std::string errorPart;
    };
    const Case cases[] = {
        {"/plain", true, 200, "DE\n", ""},        {"/redirect", true, 200, R"({"country_code":"FR"})", ""},
        {"/error", false, 503, "", "HTTP 503"},   {"/slow", false, 0, "", "imed out"},
        {"/huge", false, 200, "", "larger than"}, {"/loop", false, 0, "", "edirect"},
        {"/to-plain-http", false, 0, "", "http"}, {"/missing", false, 404, "", "HTTP 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpAnswer answer = CurlHttpClient::Fetch(Loopback::services->Url(c.path) + "?q=1", Trusting());
        EXPECT_EQ(answer.ok, c.ok) << answer.error;
        if (c.status) {
            EXPECT_EQ(answer.status, c.status);
        }
        EXPECT_EQ(answer.body, c.body);
        EXPECT_NE(answer.error.find(c.errorPart), std::string::npos) << answer.error;
        EXPECT_EQ(answer.error.find("q=1"), std::string::npos) << "the query stays out of the error text";
    }
}

TEST_F(CurlHttpClientTest, ACertificateNotTrustedByTheClientIsRefused) {
    CurlHttpOptions systemStore = Trusting();
    systemStore.caFile.clear();
    const HttpAnswer answer = CurlHttpClient::Fetch(Loopback::services->Url("/plain"), systemStore);
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.body.empty());
}

class CountryChainOverLoopback : public engine::testing::HeadlessRuntime {
  protected:
    static void SetUpTestSuite() { Loopback::Start(); }
    static void TearDownTestSuite() { Loopback::Stop(); }
    // Frames run until the chain has ended or a few seconds of real time have passed.
    void RunChain(const std::vector<std::pair<std::string, std::string>>& paths) {
        std::vector<IPLocation::Service> services;
        for (const auto& [path, field] : paths) services.push_back({Loopback::services->Url(path), field});
        IPLocation::SetPossibleServices(services);
        CurlHttpOptions options;
        options.caFile = Loopback::cert->certFile();
        options.totalTimeout = 300ms;
        IPLocation::SetHttpClient(std::make_shared<CurlHttpClient>(options));
        IPLocation::LocationObtained().Subscribe([this](IPLocationData data) { events_.push_back(data); });
        IPLocation::FetchCountry(engine::GameObject::Create("Boot")->AddComponent<engine::Behaviour>());
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (IPLocation::Data().Status == IPLocationData::StatusType::NotFetched &&
               std::chrono::steady_clock::now() < end) {
            Tick();
            std::this_thread::sleep_for(2ms);
        }
    }
    std::vector<IPLocationData> events_;
};

TEST_F(CountryChainOverLoopback, GoesOnPastEveryKindOfFailureToTheFirstValidAnswer) {
    RunChain({{"/error", ""},
              {"/slow", ""},
              {"/garbage", "country"},
              {"/empty-field", "countryCode"},
              {"/huge", ""},
              {"/to-plain-http", "country_code"},
              {"/redirect", "country_code"},
              {"/plain", ""}});
    EXPECT_EQ(IPLocation::Data(), (IPLocationData{IPLocationData::StatusType::Obtained, "FR"}));
    EXPECT_EQ(events_, std::vector<IPLocationData>{IPLocation::Data()});
    // Network and HTTP failures are logged; answers that are no country are not.
    EXPECT_EQ(log().Count(engine::LogType::Error), 4u);
}

TEST_F(CountryChainOverLoopback, FirstServiceAnsweringEndsTheChain) {
    RunChain({{"/plain", ""}, {"/json", "country_code"}});
    EXPECT_EQ(IPLocation::Data(), (IPLocationData{IPLocationData::StatusType::Obtained, "DE"}));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(CountryChainOverLoopback, AllFailingLeavesFailedAndNoEvent) {
    RunChain({{"/error", ""}, {"/garbage", "country"}, {"/missing", "country"}});
    EXPECT_EQ(IPLocation::Data(), (IPLocationData{IPLocationData::StatusType::Failed, "-"}));
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(log().Count(engine::LogType::Error), 2u);
}

}  // namespace
}  // namespace game
