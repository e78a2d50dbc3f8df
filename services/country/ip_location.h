#pragma once
// The device's country, asked once per run of public IP-geolocation services tried one after another.
// The first valid answer becomes the process-wide record and is announced once; when every service
// failed the record says so and stays "-". The requests go through an HttpClient set by the program:
// without one the lookup does not run (runs are offline unless asked) and the record stays unfetched.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/country/http_client.h"

namespace game {

struct IPLocationData {
    enum class StatusType { NotFetched = 0, Obtained = 1, Failed = 2 };
    StatusType Status = StatusType::NotFetched;
    std::string Country = "-";
    friend bool operator==(const IPLocationData&, const IPLocationData&) = default;
};

class IPLocation {
  public:
    struct Service {
        std::string endpoint;
        // Empty: the whole body is the code.
        std::string countryField;
    };

    static void FetchCountry(engine::Behaviour* runner);
    static const IPLocationData& Data();
    static void SetData(IPLocationData data);
    static engine::Event<IPLocationData>& LocationObtained();
    // One request on the runner; its answer is dropped when the runner is gone by then.
    static void AskCountry(engine::Behaviour* runner, const std::string& service,
                           const std::string& countryFieldName, std::function<void(std::string)> onSuccess,
                           std::function<void()> onFailure);
    static void DoAfterCountyObtained(std::function<void()> action);

    // The program's client; none: no lookup runs.
    static void SetHttpClient(std::shared_ptr<HttpClient> client);
    // The services in the order they are asked (the built-in list unless replaced, as tests do).
    static const std::vector<Service>& PossibleServices();
    static void SetPossibleServices(std::vector<Service> services);
    static const std::vector<Service>& DefaultServices();
    // A request is in flight.
    static bool Busy();
};

}  // namespace game
