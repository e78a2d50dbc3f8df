#pragma once
// Application settings the game reads and sets, and invariant-culture number text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

struct ApplicationState {
    int targetFrameRate = -1;
    bool multiTouchEnabled = false;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string identifier = "com.studio.therapist";
    std::string version = "1.0.0";
    std::string platform = "Android";
    std::string persistentDataPath;
    std::vector<std::string> openedUrls;
    // The link that opened the application; empty when it was opened otherwise.
    std::string absoluteURL;
    bool isPlaying = true;
};

struct Application {
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);  // tests and the front end
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& platform();
    static void OpenURL(std::string_view url);  // recorded; a front end may open it
    static const std::string& absoluteURL();
    // Raised when a link activates the running application, with the link.
    static Event<std::string>& deepLinkActivated();
    // The platform (a front end, a test) reports a link: it becomes absoluteURL and is announced.
    static void ActivateDeepLink(std::string url);
};

// Numbers as text in the invariant culture: '.' decimal point, no grouping, locale-independent.
namespace invariant {
std::string ToString(int value);
std::string ToString(long long value);
std::string ToString(float value);  // shortest text that reads back to the same float
std::string ToString(double value);
// The invariant culture's default number form: the shortest text that reads back to the same double,
// plain unless its exponent is below -4 or 15 and above ("0.0005", "1.49E-05", "1E+15", "-1", "NaN").
std::string DefaultText(double value);
std::string Fixed(double value, int decimals);  // "0.00" style
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);  // "true"/"false", any case
}  // namespace invariant

}  // namespace engine
