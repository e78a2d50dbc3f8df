#pragma once
// The layer's way to the network: one HTTPS GET, answered later on the main thread. The real client is
// libcurl on a worker thread; tests may put a scripted one in its place.
#include <functional>
#include <memory>
#include <string>

namespace game {

struct HttpAnswer {
    // A network error, a refused certificate, a time-out, an oversized body or an HTTP status that is
    // not 2xx; `error` then says which, for a log line (it never holds the URL's query).
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpClient {
  public:
    using Done = std::function<void(HttpAnswer)>;
    virtual ~HttpClient() = default;
    // `done` runs once, on the main thread, at the start of a later frame.
    virtual void Get(const std::string& url, Done done) = 0;
};

}  // namespace game
