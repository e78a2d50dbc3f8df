#pragma once
// HTTPS GET with libcurl, each request on its own worker thread, the answer posted to the main thread.
// Certificates are verified (the system's store unless a CA file is set), only HTTPS is spoken, also
// after a redirect, redirects are limited, connect and total time are bounded, and a body above the
// size cap ends the transfer as an error.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/country/country_answer.h"
#include "services/country/http_client.h"

namespace game {

struct CurlHttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    std::size_t maxBodyBytes = kMaxCountryAnswerBytes;
    long maxRedirects = 3;
    // A PEM file of the only authorities to trust; empty: the system's store.
    std::string caFile;
};

class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    // Waits for the requests still running; their answers are dropped when no runtime takes them.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, Done done) override;

    // The request on the calling thread (the worker's body; also usable where no runtime runs).
    static HttpAnswer Fetch(const std::string& url, const CurlHttpOptions& options);

  private:
    CurlHttpOptions options_;
    std::vector<std::thread> workers_;
};

}  // namespace game
