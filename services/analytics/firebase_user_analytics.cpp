/*
 * Walks a reported lifetime value up a grid of steps, from the last step sent to the grid point at
 * or below the value, and hands the dispatcher one event per step. The arithmetic runs in whole
 * thousandths; the double forms convert and delegate. The position lives in one shared state, read
 * from the preferences when that state is built and written back after each step, so a later
 * report continues where the previous one ended.
 */
#include "services/analytics/firebase_user_analytics.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/fixed_decimal.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
constexpr int kThousandths = 3;

// The default text parses to -1, one thousandth below the first grid point, so 0.000 itself is
// still sent on a fresh install.
struct FirebaseUserAnalyticsStatics {
    FirebaseUserAnalyticsStatics() {
        const std::string text =
            engine::PlayerPrefs::GetString(FirebaseUserAnalytics::LASTSENTESTLTV, "-0.001");
        if (auto units = fixed_decimal::Parse(text, kThousandths)) {
            lastSent = *units;
        } else {
            TransportLayerLogger::LogError(
                "FirebaseUserAnalytics - stored \"" + text +
                "\" under LastSentEstLTV is not a number; counting from the first step");
        }
    }
    long long lastSent = -1;
};
FirebaseUserAnalyticsStatics& S() {
    return engine::StaticState<FirebaseUserAnalyticsStatics>();
}
}  // namespace

long long FirebaseUserAnalytics::LastSentEstLTVThousandths() {
    return S().lastSent;
}

double FirebaseUserAnalytics::LastSentEstLTV() {
    return fixed_decimal::ToDouble(S().lastSent, kThousandths);
}

// The bounds are exclusive, so a step starting on a bound already has the wider width: 49 goes to
// 50, 50 to 52, 100 to 105, 600 to 610. The widths must agree with the rounding in
// ProcessThousandths.
long long FirebaseUserAnalytics::IncreaseAmountThousandths(long long value) {
    if (value < 50) return 1;
    if (value < 100) return 2;
    if (value < 600) return 5;
    return 10;
}

double FirebaseUserAnalytics::IncreaseAmount(double value) {
    const long long units = fixed_decimal::FromDouble(value, kThousandths).value_or(0);
    return fixed_decimal::ToDouble(IncreaseAmountThousandths(units), kThousandths);
}

// Rounds down by the last digit: 73 becomes 72, 138 becomes 135, 133 becomes 130 and 1237 becomes
// 1230. Values up to 50, negative ones included, come back as they are.
long long FirebaseUserAnalytics::ProcessThousandths(long long r) {
    if (r <= 50) return r;
    const long long d = r % 10;
    if (r <= 100) return d % 2 == 1 ? r - 1 : r;
    if (r <= 600) {
        if (d == 0 || d == 5) return r;
        return d >= 6 ? r - (d - 5) : r - d;
    }
    return r - d;
}

double FirebaseUserAnalytics::ProcessDouble(double value) {
    const long long units = fixed_decimal::FromDouble(value, kThousandths).value_or(0);
    return fixed_decimal::ToDouble(ProcessThousandths(units), kThousandths);
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEvents(double estLTV) {
    const std::optional<long long> units = fixed_decimal::FromDouble(estLTV, kThousandths);
    if (!units) {
        TransportLayerLogger::LogError(
            "FirebaseUserAnalytics - lifetime value is not a number; no step sent");
        return;
    }
    SendEstLTVUpdatedEventsThousandths(*units);
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEventsThousandths(long long estLTVThousandths) {
    const long long target = ProcessThousandths(estLTVThousandths);
    // With 98 sent last and 107 reported, the target is 105: the loop sends 100 and 105, then
    // stops at 110.
    long long step = S().lastSent + IncreaseAmountThousandths(S().lastSent);
    while (step <= target) {
        SendAnalyticEstLTVEventAndUpdateLastSent(step);
        if (S().lastSent != step) return;  // not accepted: the rest waits for the next report
        step += IncreaseAmountThousandths(step);
    }
}

void FirebaseUserAnalytics::SendAnalyticEstLTVEventAndUpdateLastSent(long long valueThousandths) {
    if (!AnalyticManager::Instance().IsEnabled()) return;
    const std::string text = fixed_decimal::Format(valueThousandths, kThousandths);
    std::string eventName = std::string(EVENT_PREFIX) + text;
    for (char& c : eventName)
        if (c == '.') c = 'f';
    AnalyticManager::Instance().SendEvent(eventName,
                                          std::vector<AnalyticPlatform>{AnalyticPlatform::Firebase});
    // The caller's loop compares this field with its step to learn whether the step was accepted,
    // so it moves only past the enabled check.
    S().lastSent = valueThousandths;
    // The text with its point is stored, not the form used in the event name, because Parse must
    // read it back.
    engine::PlayerPrefs::SetString(LASTSENTESTLTV, text);
    engine::PlayerPrefs::Save();
}

}  // namespace game
