/*
 * Forwards the application settings to the state held by the current runtime, so a setting belongs
 * to that runtime and not to the process. The deep-link event sits in the runtime's static state
 * instead. The second half converts numbers with std::to_chars and std::from_chars, which ignore
 * the locale; the number parsers share one template that returns nullopt unless the whole trimmed
 * text is a value.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/runtime.h"

namespace engine {

namespace {
struct DeepLinkStatics {
    Event<std::string> activated;
};
ApplicationState& A() {
    return Runtime::Current().application();
}
}  // namespace

int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
bool Application::multiTouchEnabled() {
    return A().multiTouchEnabled;
}
void Application::SetMultiTouchEnabled(bool enabled) {
    A().multiTouchEnabled = enabled;
}
NetworkReachability Application::internetReachability() {
    return A().internetReachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    A().internetReachability = r;
}
const std::string& Application::identifier() {
    return A().identifier;
}
const std::string& Application::version() {
    return A().version;
}
const std::string& Application::platform() {
    return A().platform;
}
void Application::OpenURL(std::string_view url) {
    A().openedUrls.emplace_back(url);
}
const std::string& Application::absoluteURL() {
    return A().absoluteURL;
}
Event<std::string>& Application::deepLinkActivated() {
    return StaticState<DeepLinkStatics>().activated;
}
void Application::ActivateDeepLink(std::string url) {
    // Stored before the raise, so a handler that reads absoluteURL() already sees the new link.
    A().absoluteURL = url;
    deepLinkActivated().Raise(url);
}

namespace invariant {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // std::from_chars rejects a leading plus, so one is removed: "+7" becomes "7". "+-7" keeps its
    // plus and therefore fails to parse, as does a lone "+".
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: an out-of-range number sets ec, while "12px" converts to 12 without
    // an error but stops before the "p".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string Format(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

std::string ToString(int value) {
    return Format(value);
}
std::string ToString(long long value) {
    return Format(value);
}
std::string ToString(float value) {
    return Format(value);
}
std::string ToString(double value) {
    return Format(value);
}

// Formats in scientific form first to learn the exponent, then chooses the notation. 0.0005 gives
// "5e-04", exponent -4, and is written plain; 0.0000149 gives "1.49e-05", exponent -5, and is
// rebuilt as "1.49E-05".
std::string DefaultText(double value) {
    // NaN and the infinities must leave first: their to_chars text holds no exponent to read.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    const auto scientific =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, scientific.ptr);
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    if (exponent < -4 || exponent >= 15) {
        const std::string digits = text.substr(e + 2);
        return text.substr(0, e) + "E" + text[e + 1] + (digits.size() < 2 ? "0" + digits : digits);
    }
    // The exponent is now between -4 and 14, so the plain digits fit the buffer.
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, fixed.ptr);
}

// Rounds to the given number of decimals and pads with zeros: 2.5 with 2 decimals gives "2.50".
std::string Fixed(double value, int decimals) {
    char buffer[128];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace invariant
}  // namespace engine
