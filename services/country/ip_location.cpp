/*
 * Looks up the country by walking the service list one request at a time and keeps the result in
 * shared state. FetchCountry starts AskService at index 0; each step goes through AskCountry,
 * whose failure callback moves to the next index. A success fills the record, raises the event and
 * then runs the queued actions, in that order. Request numbers decide whether an arriving answer
 * still counts.
 */
#include "services/country/ip_location.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "services/country/country_answer.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {

struct IPLocationStatics {
    IPLocationData data;
    engine::Event<IPLocationData> locationObtained;
    // The request in flight; an answer whose number is no longer current is dropped.
    unsigned currentRequest = 0;
    // Only counts up, while currentRequest returns to 0 between requests, so a late answer does
    // not match a newer request.
    unsigned lastRequest = 0;
    std::vector<IPLocation::Service> services = IPLocation::DefaultServices();
    std::shared_ptr<HttpClient> client;
    std::vector<std::function<void()>> afterObtained;
};

IPLocationStatics& S() {
    return engine::StaticState<IPLocationStatics>();
}

void AskService(engine::Ref<engine::Behaviour> runner, std::size_t index) {
    const std::vector<IPLocation::Service>& services = S().services;
    // Running past the end means that each service has failed. Only the record changes here; no
    // event is raised.
    if (index >= services.size()) {
        S().data = {IPLocationData::StatusType::Failed, "-"};
        return;
    }
    engine::Behaviour* host = runner.get();
    if (!host) return;
    IPLocation::AskCountry(
        host, services[index].endpoint, services[index].countryField,
        [](std::string country) {
            S().currentRequest = 0;
            S().data = {IPLocationData::StatusType::Obtained, std::move(country)};
            S().locationObtained.Raise(S().data);
            // The list is emptied before the actions run, so an action that calls
            // DoAfterCountyObtained cannot disturb this loop. The record is already Obtained by
            // then, so such a nested action runs at once.
            auto actions = std::exchange(S().afterObtained, {});
            for (auto& action : actions) action();
        },
        [runner, index] { AskService(runner, index + 1); });
}

}  // namespace

void IPLocation::FetchCountry(engine::Behaviour* runner) {
    if (!S().client) {
        TL_LOG("Country lookup is off: no HTTP client");
        return;
    }
    if (S().services.empty() || !runner) return;
    AskService(engine::Ref<engine::Behaviour>(runner), 0);
}

const IPLocationData& IPLocation::Data() {
    return S().data;
}

// Replaces the record only: it neither raises LocationObtained nor runs queued actions.
void IPLocation::SetData(IPLocationData data) {
    S().data = std::move(data);
}

engine::Event<IPLocationData>& IPLocation::LocationObtained() {
    return S().locationObtained;
}

void IPLocation::AskCountry(engine::Behaviour* runner, const std::string& service,
                            const std::string& countryFieldName, std::function<void(std::string)> onSuccess,
                            std::function<void()> onFailure) {
    // Here onFailure runs before the call returns. If the client is removed during a lookup,
    // AskService therefore goes straight through the remaining services and ends as Failed.
    if (!S().client || !runner) {
        onFailure();
        return;
    }
    // The increment comes first, so numbering starts at 1 and 0 can mean that nothing is in
    // flight. If request 2 starts while 1 is pending, the answer to 1 is dropped and neither of
    // its callbacks runs.
    const unsigned request = ++S().lastRequest;
    S().currentRequest = request;
    engine::Ref<engine::Behaviour> host(runner);
    S().client->Get(service, [host, request, field = countryFieldName, onSuccess = std::move(onSuccess),
                              onFailure = std::move(onFailure)](HttpAnswer answer) {
        // The routine ended with its runner, or a newer request replaced it.
        if (!host.get() || S().currentRequest != request) return;
        // Cleared before the callbacks, because onFailure may start the next request; clearing
        // afterwards would erase the new number and its answer would be dropped.
        S().currentRequest = 0;
        if (!answer.ok) {
            TransportLayerLogger::LogError(answer.error);
            onFailure();
            return;
        }
        if (std::optional<std::string> code = ParseCountryAnswer(answer.body, field))
            onSuccess(std::move(*code));
        else
            onFailure();
    });
}

// Runs the action immediately when the country is known; otherwise, also after a failed lookup, it
// is queued for the next success.
void IPLocation::DoAfterCountyObtained(std::function<void()> action) {
    if (S().data.Status == IPLocationData::StatusType::Obtained) {
        action();
        return;
    }
    S().afterObtained.push_back(std::move(action));
}

void IPLocation::SetHttpClient(std::shared_ptr<HttpClient> client) {
    S().client = std::move(client);
}

const std::vector<IPLocation::Service>& IPLocation::PossibleServices() {
    return S().services;
}

// AskService reads the list anew at each step, so replacing it during a lookup makes the next
// index refer to the new list.
void IPLocation::SetPossibleServices(std::vector<Service> services) {
    S().services = std::move(services);
}

const std::vector<IPLocation::Service>& IPLocation::DefaultServices() {
    static const std::vector<Service> services = {
        {"https://ipapi.co/country/", ""},
        {"https://freeipapi.com/api/json", "countryCode"},
        {"https://ipapi.co/json/", "country_code"},
        {"https://ipwho.is/", "country_code"},
        {"https://api.country.is/", "country"},
        {"https://get.geojs.io/v1/ip/geo.json", "country_code"},
        {"https://reallyfreegeoip.org/json/", "country_code"},
    };
    return services;
}

bool IPLocation::Busy() {
    return S().currentRequest != 0;
}

}  // namespace game
