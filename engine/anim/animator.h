#pragma once
// Animation state machines as data. A controller holds parameters, states (clip name and length,
// loop, speed and an optional speed parameter, events at clip times) and transitions (from a state or
// from any state, on conditions and/or exit time). An `Animator` runs one controller on its object:
// it advances the current state in the animate phase, fires the state's events by calling the named
// method on the object's components, and takes the first transition whose conditions hold.
// Transitions switch at once: nothing here blends poses, since nothing draws them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/methods.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    MethodArg parameter;  // none, string, float or int
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying `speed`, when set
    std::vector<AnimationEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" = any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // first state when empty

    const AnimatorState* FindState(std::string_view state) const;
    const AnimatorParameter* FindParameter(std::string_view parameter) const;

    // Parses and validates a controller. On failure returns null and sets `error` to a message naming
    // `source` and the JSON path of the fault.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                              std::string_view source, std::string* error);
    // Reads a controller file; errors are logged.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
  public:
    Animator();
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    const std::vector<AnimatorParameter>& parameters() const;

    // Starts a state from `normalizedTime` (0 = its start). An unknown state logs a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    float currentStateLength() const;  // seconds of the current state at its own speed
    float normalizedTime() const;      // 0 at the start, 1 at the end of one play
    // The length of the first clip with this name in the controller; nullopt when none.
    std::optional<float> GetClipLength(std::string_view clip) const;

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Calls the event's method on every component of this object that has it; tests use it too.
    void FireEvent(const AnimationEvent& event);
    // One step of `dt` seconds (the animate phase calls it with the frame's time).
    void Step(double dt);

    void OnEnable() override;

  private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* FindValue(std::string_view name, AnimatorParameterType type);
    const Value* FindValue(std::string_view name, AnimatorParameterType type) const;
    void Enter(const AnimatorState* state, float normalizedTime);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void FireEventsBetween(double from, double to);
    float StateSpeed() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;  // parallel to controller_->parameters
    const AnimatorState* current_ = nullptr;
    double time_ = 0;  // seconds into the current state's clip
    bool entered_ = false;
    bool enterPending_ = false;  // the next step includes events at the state's start time
    unsigned generation_ = 0;    // bumped on every state change
};

}  // namespace engine
