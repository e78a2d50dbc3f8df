#pragma once
// Builds the game-progress parameters most events carry: "TriggerAction" (the UI element under or last
// under the player's finger), "LevelIndex" and "LevelTag" (the level session's, when one exists) and
// "PrevOppLevelIndex" (the level of the last ad opportunity, -1 before the first). This module's
// installer provides it to the facades as contracts::GameProgressSource.
#include <functional>
#include <map>
#include <string>

#include "sdk/parameters.h"
#include "services/tracing/test_markers.h"

namespace engine {
class GameObject;
}

namespace game {

class InGameAnalyticsProvider {
  public:
    using CustomTestClass = CustomTestClassAttribute;

    static constexpr const char* kNoClicksYet = "[NO_CLICKS_YET]";

    // Once: subscribes to the touch tracking and, 10 ms later, records the level index once.
    static void Initialize();
    static bool IsInitialized();
    static sdk::Parameters GetGameProgressTracingParameters();
    static void UpdateLastLevelIndex();
    static void GetCurrentLevelIndex(const std::function<void(int)>& action);
    static void GetCurrentLevelTag(const std::function<void(std::string)>& action);
    // Not implemented: logs a warning and never calls the action.
    static void GetAdditionalAnalytics(const std::function<void(std::map<std::string, sdk::Value>)>& action);
    static void OnTouchDownTracked(int touchCount);
    static void OnTouchUpTracked(int touchCount);

    // "Popup/Next" for an object Next under Popup; the object's own name at the root.
    static std::string ElementName(const engine::GameObject& element);

    // The checks of the three hooks above, for the development-time checker.
    struct InGameAnalyticsImplementationTests {
        class LevelIndexGettingTest;
        class LevelTagGettingTest;
        class AdditionalAnalyticsGettingTest;
    };
    static constexpr const char* kNotInvoked =
        "Action is not Invoked! Possibly the partial method is not Implemented!";
};

class InGameAnalyticsProvider::InGameAnalyticsImplementationTests::LevelIndexGettingTest
    : public CustomTestMethodAttribute {
  public:
    using Method = void (*)(const std::function<void(int)>&);
    using CustomTestMethodAttribute::CustomTestMethodAttribute;
    bool TestImplementation(MethodHandle method, std::string& message) const override;
};

class InGameAnalyticsProvider::InGameAnalyticsImplementationTests::LevelTagGettingTest
    : public CustomTestMethodAttribute {
  public:
    using Method = void (*)(const std::function<void(std::string)>&);
    using CustomTestMethodAttribute::CustomTestMethodAttribute;
    bool TestImplementation(MethodHandle method, std::string& message) const override;
};

class InGameAnalyticsProvider::InGameAnalyticsImplementationTests::AdditionalAnalyticsGettingTest
    : public CustomTestMethodAttribute {
  public:
    using Method = void (*)(const std::function<void(std::map<std::string, sdk::Value>)>&);
    using CustomTestMethodAttribute::CustomTestMethodAttribute;
    bool TestImplementation(MethodHandle method, std::string& message) const override;
};

}  // namespace game
