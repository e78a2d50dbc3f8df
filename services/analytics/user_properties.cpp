/*
 * Holds the per-user values in one shared state and passes each change on to the dispatcher as a
 * user property. A setter updates the field first, then the preferences where the value is stored,
 * then the mirrored property, and last the totals derived from it. The increase methods compute a
 * new value from the field and go through the same path, so storing and mirroring stay in one
 * place. A lifetime value change ends by raising an event with the new total. The text getters
 * produce the mirrored forms, which ForceSetAllAgain uses to send the current values again.
 */
#include "services/analytics/user_properties.h"

#include <cmath>
#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/fixed_decimal.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
using Prefs = engine::PlayerPrefs;

// Stored as the invariant default number text ("3E-07", "0.123456789"), which reads back as the same
// double; the six-decimal texts of earlier versions read as well.
double LoadLifetimeValue(std::string_view key) {
    // A missing key gives "0", which parses, so a fresh install starts at zero without an error
    // line.
    const std::string text = Prefs::GetString(key, "0");
    if (auto value = engine::invariant::ParseDouble(text); value && std::isfinite(*value)) return *value;
    // The stored text stays as it is until the next change is stored over it.
    TransportLayerLogger::LogError("UserProperties - stored \"" + text + "\" under " + std::string(key) +
                                   " is not a number; using 0");
    return 0;
}

// Reads the stored values straight from the preferences while it is being built, and mirrors
// nothing. A missing configuration flag counts as 1, so an install starts as not changed.
struct UserPropertiesStatics {
    UserPropertiesStatics()
        : pnPermission(Prefs::GetInt(UserProperties::PUSH_NOTIFICATION_PERMISSION, 0)),
          countInt(Prefs::GetInt(UserProperties::SHOWED_INT_COUNT, 0)),
          countRv(Prefs::GetInt(UserProperties::SHOWED_RV_COUNT, 0)),
          countBanner(Prefs::GetInt(UserProperties::SHOWED_BANNER_COUNT, 0)),
          undisclosedInt(Prefs::GetInt(UserProperties::UNDISCLOSED_INT_COUNT, 0)),
          undisclosedRv(Prefs::GetInt(UserProperties::UNDISCLOSED_RV_COUNT, 0)),
          undisclosedBanner(Prefs::GetInt(UserProperties::UNDISCLOSED_BANNER_COUNT, 0)),
          ltvInt(LoadLifetimeValue(UserProperties::ESTLTV_INT)),
          ltvRv(LoadLifetimeValue(UserProperties::ESTLTV_RV)),
          ltvBanner(LoadLifetimeValue(UserProperties::ESTLTV_BANNER)),
          configNotChanged(Prefs::GetInt(UserProperties::CONFIG_NOT_CHANGED, 1) == 1) {}

    // These texts are not stored and start empty; SetTL_ConfigApplied relies on that to recognise
    // the first id.
    std::string tracker, trackerName, uid, configApplied, configInCache;
    int pnPermission;
    int countInt, countRv, countBanner;
    int undisclosedInt, undisclosedRv, undisclosedBanner;
    double ltvInt, ltvRv, ltvBanner;  // dollars
    bool configNotChanged;
    // This and the next two numbers are not stored either and start at zero.
    int vsi = 0;
    int conversionValue = 0;
    int buildNumber = 0;
    engine::Event<double> userLTVChanged;
};
UserPropertiesStatics& S() {
    return engine::StaticState<UserPropertiesStatics>();
}

void Mirror(std::string_view property, std::string_view value) {
    AnalyticManager::Instance().SetUserProperty(property, value);
}

std::string Decimal(int value) {
    return std::to_string(value);
}

// The "{0:F6}" form the lifetime values are mirrored in: the exact value rounded to six decimals, a tie
// away from zero. Only a multiple of 1/128 can lie exactly halfway; scaled by a million it stays exact, so
// the whole-millionths rounding decides it. Any other value is rounded correctly by the fixed form.
std::string SixDecimals(double value) {
    // Multiplying by 128 only shifts the exponent, so the whole-number test is exact. For
    // 0.0078125, which is 1/128, it gives 1; the value is 7812.5 millionths, rounds to 7813 and is
    // written as "0.007813".
    const double in128ths = std::ldexp(value, 7);
    if (in128ths == std::trunc(in128ths))
        if (auto micros = fixed_decimal::FromDouble(value, 6)) return fixed_decimal::Format(*micros, 6);
    // Multiples of 1/128 too large for whole millionths, from about 9e12 dollars, also end up
    // here.
    return engine::invariant::Fixed(value, 6);
}

// The key serves as both the preference key and the property name, so changing one of these
// constants also loses the stored count. The field must be the member of the shared state that
// belongs to the key.
void SetCount(int& field, std::string_view key, int value) {
    field = value;
    Prefs::SetInt(key, value);
    Mirror(key, Decimal(value));
}

// The total is computed from the shared state, so it has to be mirrored after the field is set.
// With counts 2, 1 and 0, raising the second to 2 sends "4".
void SetUndisclosed(int& field, std::string_view key, int value) {
    SetCount(field, key, value);
    Mirror("TL_undisclosed_ALL", UserProperties::TL_undisclosed_ALL());
}

// A value that is not a finite number would be stored as a text that no later sum recovers from.
bool IsAmount(double value, std::string_view key) {
    if (std::isfinite(value)) return true;
    TransportLayerLogger::LogError("UserProperties - " + std::string(key) + " is not a number; unchanged");
    return false;
}

// The stored text keeps the full double while the mirrored one is rounded: 0.0000003 is stored as
// "3E-07" but mirrored as "0.000000". The event comes last, so a handler that reads the getters
// finds the field, its stored text and both properties already updated.
void SetLifetimeValue(double& field, std::string_view key, double value) {
    if (!IsAmount(value, key)) return;
    field = value;
    Prefs::SetString(key, engine::invariant::DefaultText(value));
    Mirror(key, SixDecimals(value));
    Mirror("TL_estLTV_ALL", UserProperties::TL_estLTV_ALL());
    S().userLTVChanged.Raise(UserProperties::TL_estLTV_ALL_DOUBLE());
}

// The exact amount is added: rounding each one to the mirrored six decimals would lose small revenues.
void IncreaseLifetimeValue(double& field, std::string_view key, double amount) {
    // NaN compares false here and is caught by the check below, which logs it; negative amounts,
    // minus infinity included, are dropped without a line. Zero passes, so it stores, mirrors and
    // raises the event again.
    if (amount < 0) return;
    // SetLifetimeValue checks the sum once more, which catches two finite values that add up to
    // infinity; the field then keeps its old value.
    if (IsAmount(amount, key)) SetLifetimeValue(field, key, field + amount);
}
}  // namespace

// Returns the event inside the shared state, so subscribers and SetLifetimeValue use the same one.
engine::Event<double>& UserProperties::UserLTVChanged() {
    return S().userLTVChanged;
}

void UserProperties::SetTL_Tracker(std::string_view value) {
    S().tracker = value;
    Mirror("TL_Tracker", value);
}
void UserProperties::SetTL_TrackerName(std::string_view value) {
    S().trackerName = value;
    Mirror("TL_TrackerName", value);
}
void UserProperties::SetTL_UID(std::string_view value) {
    S().uid = value;
    Mirror("TL_UID", value);
}
void UserProperties::SetTL_ConfigInCache(std::string_view value) {
    S().configInCache = value;
    Mirror("TL_ConfigInCache", value);
}

// Compares each applied id with the one before it in the same run. The first id has no predecessor
// and leaves the flag alone. Applying "a", then "a", then "b" keeps the flag at the second call
// and clears it at the third. Once cleared it is not evaluated again, and since it is stored,
// later runs start with it cleared too.
void UserProperties::SetTL_ConfigApplied(std::string_view value) {
    UserPropertiesStatics& s = S();
    // A copy is needed because the next line overwrites the field.
    const std::string previous = s.configApplied;
    s.configApplied = value;
    Mirror("TL_ConfigApplied", value);
    if (s.configNotChanged && !previous.empty()) {
        s.configNotChanged = previous == value;
        Prefs::SetInt(CONFIG_NOT_CHANGED, s.configNotChanged ? 1 : 0);
        Mirror(CONFIG_NOT_CHANGED, TL_ConfigNotChanged());
    }
}

// Takes the numeric state but mirrors its text form. The number is kept in the shared state only
// and is not written to the preferences here.
void UserProperties::SetTL_PNPermission(int value) {
    S().pnPermission = value;
    Mirror(PUSH_NOTIFICATION_PERMISSION, TL_PNPermission());
}
void UserProperties::SetTL_BuildNumber(int value) {
    S().buildNumber = value;
    // The "0000" form pads the digits, not the sign: -1 is "-0001".
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    char text[24];
    // The width of four is a minimum: 42 becomes "0042" and 12345 stays whole. Widening before the
    // negation keeps the smallest int valid, and its eleven characters fit the buffer.
    std::snprintf(text, sizeof text, "%s%04lld", value < 0 ? "-" : "", magnitude);
    Mirror("TL_BuildNumber", text);
}
void UserProperties::SetTL_VSI(int value) {
    S().vsi = value;
    Mirror("TL_VSI", Decimal(value));
}
void UserProperties::SetTL_ConversionValue(int value) {
    S().conversionValue = value;
    Mirror("TL_ConversionValue", Decimal(value));
}

// This and the five setters below only pair a field with its key. The undisclosed ones go through
// SetUndisclosed, so that their total follows each change.
void UserProperties::SetTL_count_INT(int value) {
    SetCount(S().countInt, SHOWED_INT_COUNT, value);
}
void UserProperties::SetTL_count_RV(int value) {
    SetCount(S().countRv, SHOWED_RV_COUNT, value);
}
void UserProperties::SetTL_count_Banner(int value) {
    SetCount(S().countBanner, SHOWED_BANNER_COUNT, value);
}
void UserProperties::SetTL_undisclosed_INT(int value) {
    SetUndisclosed(S().undisclosedInt, UNDISCLOSED_INT_COUNT, value);
}
void UserProperties::SetTL_undisclosed_RV(int value) {
    SetUndisclosed(S().undisclosedRv, UNDISCLOSED_RV_COUNT, value);
}
void UserProperties::SetTL_undisclosed_Banner(int value) {
    SetUndisclosed(S().undisclosedBanner, UNDISCLOSED_BANNER_COUNT, value);
}

// Replaces the value instead of adding to it, so unlike the increase form it accepts a negative
// number.
void UserProperties::SetTL_estLTV_INT(double value) {
    SetLifetimeValue(S().ltvInt, ESTLTV_INT, value);
}
void UserProperties::SetTL_estLTV_RV(double value) {
    SetLifetimeValue(S().ltvRv, ESTLTV_RV, value);
}
void UserProperties::SetTL_estLTV_Banner(double value) {
    SetLifetimeValue(S().ltvBanner, ESTLTV_BANNER, value);
}

// The count increases go through the setters, so each call stores and mirrors, even for an amount
// of zero. A negative amount is not refused and lowers the count.
void UserProperties::Increase_TL_count_INT(int amount) {
    SetTL_count_INT(S().countInt + amount);
}
void UserProperties::Increase_TL_count_RV(int amount) {
    SetTL_count_RV(S().countRv + amount);
}
void UserProperties::Increase_TL_count_Banner(int amount) {
    SetTL_count_Banner(S().countBanner + amount);
}
void UserProperties::Increase_TL_undisclosed_INT(int amount) {
    SetTL_undisclosed_INT(S().undisclosedInt + amount);
}
void UserProperties::Increase_TL_undisclosed_RV(int amount) {
    SetTL_undisclosed_RV(S().undisclosedRv + amount);
}
void UserProperties::Increase_TL_undisclosed_Banner(int amount) {
    SetTL_undisclosed_Banner(S().undisclosedBanner + amount);
}

// Hands over a reference to the field, which is both the base of the sum and the place the result
// is written to.
void UserProperties::Increase_TL_estLTV_INT(double amount) {
    IncreaseLifetimeValue(S().ltvInt, ESTLTV_INT, amount);
}
void UserProperties::Increase_TL_estLTV_RV(double amount) {
    IncreaseLifetimeValue(S().ltvRv, ESTLTV_RV, amount);
}
void UserProperties::Increase_TL_estLTV_Banner(double amount) {
    IncreaseLifetimeValue(S().ltvBanner, ESTLTV_BANNER, amount);
}

// Pairs each property name with its getter, so the texts are built from the current state at the
// moment of sending. It neither writes preferences nor raises the lifetime value event. A new text
// property needs a row here to be sent again; the build number has none, as its getter returns an
// int.
void UserProperties::ForceSetAllAgain() {
    const std::pair<const char*, std::string (*)()> properties[] = {
        {"TL_Tracker", &TL_Tracker},
        {"TL_TrackerName", &TL_TrackerName},
        {"TL_UID", &TL_UID},
        {"TL_ConfigApplied", &TL_ConfigApplied},
        {"TL_ConfigInCache", &TL_ConfigInCache},
        {"TL_ConfigNotChanged", &TL_ConfigNotChanged},
        {"TL_PNPermission", &TL_PNPermission},
        {"TL_count_INT", &TL_count_INT},
        {"TL_count_RV", &TL_count_RV},
        {"TL_count_Banner", &TL_count_Banner},
        {"TL_undisclosed_INT", &TL_undisclosed_INT},
        {"TL_undisclosed_RV", &TL_undisclosed_RV},
        {"TL_undisclosed_Banner", &TL_undisclosed_Banner},
        {"TL_undisclosed_ALL", &TL_undisclosed_ALL},
        {"TL_estLTV_INT", &TL_estLTV_INT},
        {"TL_estLTV_RV", &TL_estLTV_RV},
        {"TL_estLTV_Banner", &TL_estLTV_Banner},
        {"TL_estLTV_ALL", &TL_estLTV_ALL},
        {"TL_VSI", &TL_VSI},
        {"TL_ConversionValue", &TL_ConversionValue},
    };
    for (const auto& [name, text] : properties) Mirror(name, text());
}

std::string UserProperties::TL_Tracker() {
    return S().tracker;
}
std::string UserProperties::TL_TrackerName() {
    return S().trackerName;
}
std::string UserProperties::TL_UID() {
    return S().uid;
}
std::string UserProperties::TL_ConfigApplied() {
    return S().configApplied;
}
std::string UserProperties::TL_ConfigInCache() {
    return S().configInCache;
}
// The property carries the words, while the preferences hold the same flag as 1 or 0.
std::string UserProperties::TL_ConfigNotChanged() {
    return S().configNotChanged ? "True" : "False";
}
// Any number other than 0 and 1, negative ones included, reads as "Allowed".
std::string UserProperties::TL_PNPermission() {
    switch (S().pnPermission) {
        case 0:
            return "Not-Set";
        case 1:
            return "Denied";
        default:
            return "Allowed";
    }
}
std::string UserProperties::TL_count_INT() {
    return Decimal(S().countInt);
}
std::string UserProperties::TL_count_RV() {
    return Decimal(S().countRv);
}
std::string UserProperties::TL_count_Banner() {
    return Decimal(S().countBanner);
}
std::string UserProperties::TL_undisclosed_INT() {
    return Decimal(S().undisclosedInt);
}
std::string UserProperties::TL_undisclosed_RV() {
    return Decimal(S().undisclosedRv);
}
std::string UserProperties::TL_undisclosed_Banner() {
    return Decimal(S().undisclosedBanner);
}
// The total is summed on each call and has no stored copy that could disagree with the three
// counts.
std::string UserProperties::TL_undisclosed_ALL() {
    const UserPropertiesStatics& s = S();
    return Decimal(s.undisclosedInt + s.undisclosedRv + s.undisclosedBanner);
}
std::string UserProperties::TL_estLTV_INT() {
    return SixDecimals(S().ltvInt);
}
std::string UserProperties::TL_estLTV_RV() {
    return SixDecimals(S().ltvRv);
}
std::string UserProperties::TL_estLTV_Banner() {
    return SixDecimals(S().ltvBanner);
}
// The exact values are summed first and the sum is rounded. Three values of 0.0000004 each show as
// "0.000000", yet their total shows as "0.000001".
std::string UserProperties::TL_estLTV_ALL() {
    const UserPropertiesStatics& s = S();
    return SixDecimals(s.ltvInt + s.ltvRv + s.ltvBanner);
}
std::string UserProperties::TL_VSI() {
    return Decimal(S().vsi);
}
std::string UserProperties::TL_ConversionValue() {
    return Decimal(S().conversionValue);
}
int UserProperties::TL_BuildNumber() {
    return S().buildNumber;
}
// This is the unrounded total that goes out with the change event. It adds in a different order
// from TL_estLTV_ALL, so the two sums can differ in the last bit of the double.
double UserProperties::TL_estLTV_ALL_DOUBLE() {
    const UserPropertiesStatics& s = S();
    return s.ltvBanner + s.ltvRv + s.ltvInt;
}
bool UserProperties::ConfigNotChanged() {
    return S().configNotChanged;
}
int UserProperties::ShowedInterstitialCount() {
    return S().countInt;
}
int UserProperties::ShowedRewardedCount() {
    return S().countRv;
}

}  // namespace game
