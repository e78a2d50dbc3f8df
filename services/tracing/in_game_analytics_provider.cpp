/*
 * Works out which UI element the player touched and combines it with the level session's data into
 * event parameters. Touch tracking calls the two handlers, which cache an element name; when
 * parameters are asked for, the touches present at that moment are searched first and the cached
 * name is the fallback. Both paths use Walk, which picks an object from each pointer record and
 * climbs to the nearest element that handles input. Cached name, last level index and the
 * initialised flag are shared per-runtime state.
 */
#include "services/tracing/in_game_analytics_provider.h"

#include "core/data/level_ids.h"
#include "core/flow/level_events.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "services/facade/tl_touch_tracking_utility.h"

namespace game {

namespace {
struct ProviderStatics {
    bool isInitialized = false;
    int lastLevelIndex = -1;
    // Holds the placeholder until a touch is tracked. It is empty after a touch-down that hit no
    // element, and then "TriggerAction" is left out.
    std::string manuallyTrackedName = InGameAnalyticsProvider::kNoClicksYet;
};
ProviderStatics& S() {
    return engine::StaticState<ProviderStatics>();
}

// Which of a pointer record's objects a walk takes.
enum class Candidate { Down, Up };

// Down prefers the object under the pointer, then the one the press ray hit, and falls through to
// the pressed objects when neither exists. Up looks only at the pressed object and then the last
// pressed one. Null when the record has none of them.
engine::GameObject* CandidateOf(const engine::PointerEventData& pointer, Candidate rule) {
    if (rule == Candidate::Down) {
        if (engine::GameObject* enter = pointer.pointerEnter()) return enter;
        if (engine::GameObject* pressHit = pointer.pointerPressRaycast.gameObject.get()) return pressHit;
    }
    if (engine::GameObject* press = pointer.pointerPress()) return press;
    return pointer.lastPress();
}

// The candidate or its nearest ancestor with a button, else a click, down or up handler (in that order
// of kinds, each searched from the candidate up).
engine::GameObject* ElementAbove(engine::GameObject* candidate) {
    auto search = [candidate]<class T>() -> engine::GameObject* {
        for (engine::Transform* t = candidate->transform(); t; t = t->parent())
            if (t->gameObject()->GetComponent<T>()) return t->gameObject();
        return nullptr;
    };
    // A button anywhere above wins over a click handler on the candidate itself. For a label
    // inside the button Next under Popup, the search climbs from the label to Next, which
    // ElementName gives as "Popup/Next".
    if (auto* found = search.template operator()<engine::Button>()) return found;
    if (auto* found = search.template operator()<engine::IPointerClickHandler>()) return found;
    if (auto* found = search.template operator()<engine::IPointerDownHandler>()) return found;
    return search.template operator()<engine::IPointerUpHandler>();
}

// Walks the touches from the newest down; stops at a touch without a pointer record. The element name
// of the first touch that gives one, else empty.
std::string Walk(int touchCount, Candidate rule) {
    // Asking for parameters before Initialize was called also starts the tracking. Initialize does
    // not call Walk, so this cannot recurse.
    if (!S().isInitialized) InGameAnalyticsProvider::Initialize();
    // With three touches the indices run 2, 1, 0; with none the result is empty.
    for (int i = touchCount - 1; i >= 0; --i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        const engine::PointerEventData* pointer =
            engine::EventSystem::current().GetPointerData(touch.fingerId);
        if (!pointer) return {};
        engine::GameObject* candidate = CandidateOf(*pointer, rule);
        // A touch with no candidate, or with no handling element above it, passes the search on to
        // the next older touch.
        if (!candidate) continue;
        if (engine::GameObject* element = ElementAbove(candidate))
            return InGameAnalyticsProvider::ElementName(*element);
    }
    return {};
}
}  // namespace

void InGameAnalyticsProvider::Initialize() {
    ProviderStatics& s = S();
    if (s.isInitialized) return;
    // Set before subscribing, so a repeated call cannot add the handlers twice.
    s.isInitialized = true;
    TL_TouchTrackingUtility::TouchDownTracked().Subscribe(&InGameAnalyticsProvider::OnTouchDownTracked);
    TL_TouchTrackingUtility::TouchUpTracked().Subscribe(&InGameAnalyticsProvider::OnTouchUpTracked);
    engine::Task::Delay(0.01).Then([] { UpdateLastLevelIndex(); });
}

bool InGameAnalyticsProvider::IsInitialized() {
    return S().isInitialized;
}

std::string InGameAnalyticsProvider::ElementName(const engine::GameObject& element) {
    const engine::Transform* parent = element.transform()->parent();
    return parent ? parent->gameObject()->name() + "/" + element.name() : element.name();
}

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount) {
    // Cleared first, so a touch that hits nothing does not leave the previous touch's element as
    // the trigger.
    S().manuallyTrackedName.clear();
    const std::string name = Walk(touchCount, Candidate::Down);
    if (!name.empty()) S().manuallyTrackedName = "[CachedTrack(Down)]" + name;
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount) {
    const std::string name = Walk(touchCount, Candidate::Up);
    // The name is replaced only when an element is found, so otherwise the touch-down's name
    // stays. A tap on Popup/Next can thus go from "[CachedTrack(Down)]Popup/Next" to
    // "[CachedTrack(Up)]Popup/Next".
    if (!name.empty()) S().manuallyTrackedName = "[CachedTrack(Up)]" + name;
}

sdk::Parameters InGameAnalyticsProvider::GetGameProgressTracingParameters() {
    // A name found among the present touches carries no prefix; a "[CachedTrack" prefix in the
    // event shows that the cached name was used.
    std::string name = Walk(engine::Input::touchCount(), Candidate::Up);
    if (name.empty()) name = S().manuallyTrackedName;
    sdk::Parameters parameters;
    if (!name.empty()) parameters.Set("TriggerAction", name);
    const SessionData* session = LevelEvents::Session();
    if (session) parameters.Set("LevelIndex", session->CurrentLevelIndex());
    // Sent even without a session. If the index was recorded at level 4 and the player is now at
    // 5, the event carries "LevelIndex" 5 and "PrevOppLevelIndex" 4.
    parameters.Set("PrevOppLevelIndex", S().lastLevelIndex);
    if (session) {
        const std::string tag = LevelIDName(session->CurrentLevelID());
        if (!tag.empty()) parameters.Set("LevelTag", tag);
    }
    GetAdditionalAnalytics([](std::map<std::string, sdk::Value>) {});
    return parameters;
}

void InGameAnalyticsProvider::UpdateLastLevelIndex() {
    // Without a session the earlier value is kept, not reset to -1.
    if (const SessionData* session = LevelEvents::Session())
        S().lastLevelIndex = session->CurrentLevelIndex();
}

void InGameAnalyticsProvider::GetCurrentLevelIndex(const std::function<void(int)>& action) {
    // The action is not called without a level session, so the matching check then reports
    // kNotInvoked; the tag hook behaves the same way.
    if (const SessionData* session = LevelEvents::Session()) action(session->CurrentLevelIndex());
}

void InGameAnalyticsProvider::GetCurrentLevelTag(const std::function<void(std::string)>& action) {
    if (const SessionData* session = LevelEvents::Session()) action(LevelIDName(session->CurrentLevelID()));
}

void InGameAnalyticsProvider::GetAdditionalAnalytics(
    const std::function<void(std::map<std::string, sdk::Value>)>&) {
    engine::Debug::LogWarning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
}

using Tests = InGameAnalyticsProvider::InGameAnalyticsImplementationTests;

namespace {
// Calls the hook with an action that only notes that it ran. The handle is untyped, so Method must
// be the hook's exact signature, or the cast call is undefined. The hook has to call the action
// before it returns, because the flag is a local captured by reference. A null handle counts as
// not invoked.
template <class Method, class Arg>
bool CheckInvoked(CustomTestMethodAttribute::MethodHandle method, std::string& message) {
    bool invoked = false;
    if (method) reinterpret_cast<Method>(method)([&invoked](Arg) { invoked = true; });
    message = invoked ? "" : InGameAnalyticsProvider::kNotInvoked;
    return invoked;
}
}  // namespace

bool Tests::LevelIndexGettingTest::TestImplementation(MethodHandle method, std::string& message) const {
    return CheckInvoked<Method, int>(method, message);
}
bool Tests::LevelTagGettingTest::TestImplementation(MethodHandle method, std::string& message) const {
    return CheckInvoked<Method, std::string>(method, message);
}
bool Tests::AdditionalAnalyticsGettingTest::TestImplementation(MethodHandle method,
                                                               std::string& message) const {
    return CheckInvoked<Method, std::map<std::string, sdk::Value>>(method, message);
}

}  // namespace game
