#pragma once
// One attribution event to send: its authored token, callback and partner parameters as alternating
// key and value texts, and optionally revenue with its currency, a transaction id and a callback id.
#include <optional>
#include <string>
#include <vector>

namespace game {

class AppTrackingEvent {
  public:
    explicit AppTrackingEvent(std::string eventToken);

    // Above this one event's revenue is not believed (in the currency's unit).
    static constexpr double kMaxRevenue = 100;
    // `amount` in millionths, or none (with an error naming `what`) when it is not a number, negative
    // or above kMaxRevenue.
    static std::optional<long long> CheckedRevenueMicros(double amount, std::string_view what);

    std::string EventToken;
    std::string Currency;
    // In millionths of the currency's unit, so that sums never drift.
    std::optional<long long> Revenue;
    std::string TransactionId;
    std::string CallbackId;
    // Created on first use; key at even positions, its value after it.
    std::optional<std::vector<std::string>> CallbackList;
    std::optional<std::vector<std::string>> PartnerList;

    // Sets both; a refused amount (see CheckedRevenueMicros) leaves the event without revenue.
    void setRevenue(double amount, std::string currency);
    void setTransactionId(std::string transactionId);
    void setCallbackId(std::string callbackId);
    void addCallbackParameter(std::string key, std::string value);
    void addPartnerParameter(std::string key, std::string value);
};

}  // namespace game
