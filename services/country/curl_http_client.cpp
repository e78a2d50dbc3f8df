/*
 * Performs blocking libcurl transfers on worker threads and hands each result back through the
 * main-thread queue. Get starts a thread that runs Fetch; Fetch collects the body through OnBody
 * and reduces every outcome to one HttpAnswer. The workers use copies of the URL and the options,
 * so they share no mutable state with the client.
 */
#include "services/country/curl_http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/core/main_thread.h"

namespace game {

namespace {

// curl_global_init is not thread-safe; it runs once, before the first handle.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Passed to OnBody through CURLOPT_WRITEDATA. The overflow flag lets Fetch tell a body over the
// cap from other write errors.
struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool overflow = false;
};

// libcurl calls this once per received chunk, and a return value other than the chunk's size
// aborts the transfer. With a cap of 16384 and 16000 bytes held, a chunk of 384 still fits, while
// one of 385 sets overflow.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.cap) {
        transfer.overflow = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// "scheme://host[:port]/path" without query or fragment, for error texts.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
    InitCurlOnce();
}

// A std::thread destroyed while joinable terminates the program, so each worker is joined. This
// can block until running transfers finish or time out.
CurlHttpClient::~CurlHttpClient() {
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
}

void CurlHttpClient::Get(const std::string& url, Done done) {
    // Fetched on the calling thread, before the worker starts; the shared pointer keeps the queue
    // alive until the worker has posted.
    std::shared_ptr<engine::detail::MainThreadQueue> queue = engine::detail::CurrentMainThreadQueue();
    workers_.emplace_back(
        [url, options = options_, done = std::move(done), queue = std::move(queue)]() mutable {
            HttpAnswer answer = Fetch(url, options);
            if (!queue) return;
            queue->Post(
                [done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
        });
}

HttpAnswer CurlHttpClient::Fetch(const std::string& url, const CurlHttpOptions& options) {
    // Repeated here because Fetch is static and may run before any client has been constructed.
    InitCurlOnce();
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "HTTP client could not start";
        return answer;
    }
    Transfer transfer;
    transfer.cap = options.maxBodyBytes;
    // Starts empty so that the error branch below can see whether libcurl wrote a message, and
    // otherwise use the generic text for the code.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    // Keeps libcurl from using signals for time-outs, which are not suitable in a multi-threaded
    // program.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose announced length is above the cap; OnBody enforces the same limit
    // when no length is announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // No cookies, no referrer, no identifying header beyond libcurl's plain user agent.
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "therapist");

    const CURLcode code = curl_easy_perform(curl);
    // The status has to be read before the cleanup, which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);

    // Tested first because an abort by OnBody also makes code differ from CURLE_OK and would be
    // reported as a plain write error.
    if (transfer.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        answer.error =
            "answer larger than " + std::to_string(options.maxBodyBytes) + " bytes from " + WithoutQuery(url);
    } else if (code != CURLE_OK) {
        answer.error =
            std::string(errorText[0] ? errorText : curl_easy_strerror(code)) + " (" + WithoutQuery(url) + ")";
    } else if (answer.status < 200 || answer.status > 299) {
        // An HTTP error status still ends with CURLE_OK, so it is checked separately; a 404 gives
        // "HTTP 404 from" and the URL without its query.
        answer.error = "HTTP " + std::to_string(answer.status) + " from " + WithoutQuery(url);
    } else {
        answer.ok = true;
        answer.body = std::move(transfer.body);
    }
    return answer;
}

}  // namespace game
