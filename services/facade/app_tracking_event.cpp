/*
 * Collects the parts of one event before it is sent. Revenue passes through CheckedRevenueMicros,
 * and parameters go through Append into flat lists that AppTrackingManager later reads as pairs.
 */
#include "services/facade/app_tracking_event.h"

#include <cmath>
#include <utility>

#include "services/analytics/fixed_decimal.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
void Append(std::optional<std::vector<std::string>>& list, std::string key, std::string value) {
    // A list without entries stays unset. Key and value are pushed together, which keeps the count
    // even; a repeated key is added again, not replaced.
    if (!list) list.emplace();
    list->push_back(std::move(key));
    list->push_back(std::move(value));
}
}  // namespace

AppTrackingEvent::AppTrackingEvent(std::string eventToken) : EventToken(std::move(eventToken)) {}

std::optional<long long> AppTrackingEvent::CheckedRevenueMicros(double amount, std::string_view what) {
    // 0 is accepted and 0.0125 becomes 12500. A mark of -1 is refused with an error, so callers
    // that use it must test for it first.
    if (std::isfinite(amount) && amount >= 0 && amount <= kMaxRevenue)
        return fixed_decimal::FromDouble(amount, 6);
    TransportLayerLogger::LogError(std::string(what) + ": refused the revenue " + std::to_string(amount) +
                                   " (not a number, negative or above " + std::to_string(kMaxRevenue) + ")");
    return std::nullopt;
}

void AppTrackingEvent::setRevenue(double amount, std::string currency) {
    Revenue = CheckedRevenueMicros(amount, "AppTrackingEvent.setRevenue");
    // Cleared with a refused amount, so a currency from an earlier call does not remain without
    // its revenue.
    Currency = Revenue ? std::move(currency) : std::string();
}

void AppTrackingEvent::setTransactionId(std::string transactionId) {
    TransactionId = std::move(transactionId);
}

void AppTrackingEvent::setCallbackId(std::string callbackId) {
    CallbackId = std::move(callbackId);
}

void AppTrackingEvent::addCallbackParameter(std::string key, std::string value) {
    Append(CallbackList, std::move(key), std::move(value));
}

void AppTrackingEvent::addPartnerParameter(std::string key, std::string value) {
    Append(PartnerList, std::move(key), std::move(value));
}

}  // namespace game
