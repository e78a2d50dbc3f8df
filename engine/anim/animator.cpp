/*
 * Loads animator controllers from JSON and plays them as state machines. `FromJson` builds a
 * controller, checks the names its transitions use, and hands it out const and shared;
 * `SetController` pairs it with one animator's own parameter values. A hook in the animate phase
 * then calls `Step` on enabled animators, which advances the clip time, fires the events passed
 * and takes at most one transition. Event handlers run inside that step and may set parameters,
 * call `Play` or create and destroy animators, which is why entries into states are counted and
 * the animator list tolerates gaps.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

// Frame times are sums of 1/60 s steps; this tolerance lets 30 of them reach exactly 0.5 s.
constexpr double kTimeEpsilon = 1e-9;

// Every live animator of the runtime, stepped in creation order in the animate phase.
struct AnimatorSystem {
    // An animator destroyed during a step leaves a null here instead of being erased, so the
    // positions the running loop has yet to visit do not shift.
    std::vector<Animator*> animators;
    // Zero until the hook has been added; `System` tests it so that the hook is added once.
    Runtime::HookId hook = 0;
    bool stepping = false;
    bool holes = false;
};

// Gives the runtime's animator list and adds the animate-phase hook on first use. The hook looks
// the list up again through `StaticState` when it runs, so it captures nothing.
AnimatorSystem& System() {
    AnimatorSystem& s = StaticState<AnimatorSystem>();
    if (s.hook == 0) {
        s.hook = Runtime::Current().AddHook(Phase::Animate, [] {
            AnimatorSystem& sys = StaticState<AnimatorSystem>();
            const TimeState& t = Runtime::Current().time();
            sys.stepping = true;
            // The index and the repeated `size()` call matter: an event handler may create an
            // animator, whose constructor appends to this vector and may reallocate it. The
            // newcomer is reached by the same pass.
            for (std::size_t i = 0; i < sys.animators.size(); ++i) {
                Animator* a = sys.animators[i];
                if (!a || !a->isActiveAndEnabled()) continue;
                a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime
                                                                          : t.deltaTime);
            }
            sys.stepping = false;
            // Null slots can be removed only here, once no index into the list is in use.
            if (sys.holes) {
                std::erase(sys.animators, nullptr);
                sys.holes = false;
            }
        });
    }
    return s;
}

// ---- controller parsing ----

struct Parser {
    std::string_view source;
    // May be null; a failure then still sets `failed`, but no text is written.
    std::string* error;
    bool failed = false;

    // Keeps the first failure only. Parsing goes on with fallback values afterwards, and errors
    // caused by those must not hide the real one. A message reads like `door.json:
    // /states/0/length: missing field`.
    void Fail(const std::string& path, const std::string& what) {
        if (failed) return;
        failed = true;
        if (error) *error = std::string(source) + ": " + path + ": " + what;
    }
    // An absent optional field quietly gives the fallback, but a present field of the wrong type
    // fails even when optional. `find` gives `end()` on JSON that is not an object, so a first
    // state written as `5` is reported as `/states/0/name: missing field`.
    std::string String(const nlohmann::json& j, const std::string& path, const char* key, bool required,
                       std::string fallback = {}) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(path + "/" + key, "missing field");
            return fallback;
        }
        if (!it->is_string()) {
            Fail(path + "/" + key, "expected a string");
            return fallback;
        }
        return it->get<std::string>();
    }
    float Number(const nlohmann::json& j, const std::string& path, const char* key, bool required,
                 float fallback = 0) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(path + "/" + key, "missing field");
            return fallback;
        }
        if (!it->is_number()) {
            Fail(path + "/" + key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }
    bool Bool(const nlohmann::json& j, const std::string& path, const char* key, bool fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_boolean()) {
            Fail(path + "/" + key, "expected true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    // Null stands for an absent list as well as a wrong type, but only the wrong type is a
    // failure. The pointer leads into `j`, which must outlive its use.
    const nlohmann::json* Array(const nlohmann::json& j, const std::string& path, const char* key) {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            Fail(path + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }
};

// The match is exact and case-sensitive; `FromJson` turns no match into a parse error.
std::optional<AnimatorParameterType> ParameterType(const std::string& s) {
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<ConditionMode> Mode(const std::string& s) {
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    for (auto& [name, mode] : kModes)
        if (s == name) return mode;
    return std::nullopt;
}

}  // namespace

// The pointer leads into `states`, so it holds only while the controller lives and that vector is
// unchanged; `Animator` keeps such a pointer in `current_`. Among duplicate names the first state
// wins.
const AnimatorState* AnimatorController::FindState(std::string_view state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

// `ConditionsHold` subtracts the start of `parameters` from this pointer to get an index, so it
// must lead into the vector and not to a copy.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// Reads parameters, then states, then transitions, whatever their order in the JSON, because
// transitions are checked against the other two. A failure anywhere makes the result null, so a
// half-read controller is not returned.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       std::string_view source,
                                                                       std::string* error) {
    Parser p{source, error};
    if (!json.is_object()) {
        p.Fail("", "expected an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = p.String(json, "", "name", false);
    c->defaultState = p.String(json, "", "defaultState", false);
    if (auto* params = p.Array(json, "", "parameters")) {
        for (std::size_t i = 0; i < params->size(); ++i) {
            const auto& j = (*params)[i];
            const std::string path = "/parameters/" + std::to_string(i);
            AnimatorParameter param;
            param.name = p.String(j, path, "name", true);
            auto type = ParameterType(p.String(j, path, "type", true));
            if (!type) p.Fail(path + "/type", "expected Float, Int, Bool or Trigger");
            param.type = type.value_or(AnimatorParameterType::Float);
            param.defaultFloat = p.Number(j, path, "default", false);
            // An Int parameter starts from the same `default` number, cut toward zero: 2.7 gives
            // 2.
            param.defaultInt = static_cast<int>(param.defaultFloat);
            param.defaultBool = p.Bool(j, path, "defaultBool", false);
            c->parameters.push_back(std::move(param));
        }
    }
    const nlohmann::json* states = p.Array(json, "", "states");
    // If `states` has the wrong type, `Array` has already failed and this second message is
    // dropped.
    if (!states || states->empty()) p.Fail("/states", "a controller needs at least one state");
    for (std::size_t i = 0; states && i < states->size(); ++i) {
        const auto& j = (*states)[i];
        const std::string path = "/states/" + std::to_string(i);
        AnimatorState s;
        s.name = p.String(j, path, "name", true);
        // A state without a clip name uses its own name, which is then what `GetClipLength`
        // matches.
        s.clip = p.String(j, path, "clip", false, s.name);
        s.length = p.Number(j, path, "length", true);
        // The negated `>=` rejects NaN as well. Zero is allowed; `normalizedTime` reports 1 for
        // such a state as soon as it is entered.
        if (!(s.length >= 0)) p.Fail(path + "/length", "must not be negative");
        s.loop = p.Bool(j, path, "loop", false);
        s.speed = p.Number(j, path, "speed", false, 1);
        s.speedParameter = p.String(j, path, "speedParameter", false);
        if (auto* events = p.Array(j, path, "events")) {
            for (std::size_t k = 0; k < events->size(); ++k) {
                const auto& e = (*events)[k];
                const std::string epath = path + "/events/" + std::to_string(k);
                AnimationEvent ev;
                ev.time = p.Number(e, epath, "time", true);
                ev.functionName = p.String(e, epath, "function", true);
                // When several argument keys are present the last test wins: int over float over
                // string.
                if (e.contains("string")) ev.parameter = p.String(e, epath, "string", true);
                if (e.contains("float")) ev.parameter = p.Number(e, epath, "float", true);
                if (e.contains("int")) ev.parameter = static_cast<int>(p.Number(e, epath, "int", true));
                s.events.push_back(std::move(ev));
            }
        }
        c->states.push_back(std::move(s));
    }
    if (auto* transitions = p.Array(json, "", "transitions")) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const auto& j = (*transitions)[i];
            const std::string path = "/transitions/" + std::to_string(i);
            AnimatorTransition t;
            t.from = p.String(j, path, "from", false);
            // An empty source means the transition can leave any state; a missing `from` and the
            // word `Any` both end up here.
            if (t.from == "Any") t.from.clear();
            t.to = p.String(j, path, "to", true);
            // After a failure the names may be mere fallbacks and the controller will be
            // discarded, so the lookups are skipped.
            if (!p.failed && !c->FindState(t.to)) p.Fail(path + "/to", "no state named '" + t.to + "'");
            if (!p.failed && !t.from.empty() && !c->FindState(t.from))
                p.Fail(path + "/from", "no state named '" + t.from + "'");
            if (j.contains("exitTime")) {
                t.hasExitTime = true;
                // Counted in plays of the clip, not seconds: 0.5 is halfway, and 2 on a looping
                // state means after two full plays.
                t.exitTime = p.Number(j, path, "exitTime", true);
            }
            if (auto* conditions = p.Array(j, path, "conditions")) {
                for (std::size_t k = 0; k < conditions->size(); ++k) {
                    const auto& cj = (*conditions)[k];
                    const std::string cpath = path + "/conditions/" + std::to_string(k);
                    AnimatorCondition cond;
                    cond.parameter = p.String(cj, cpath, "parameter", true);
                    if (!p.failed && !c->FindParameter(cond.parameter))
                        p.Fail(cpath + "/parameter", "no parameter named '" + cond.parameter + "'");
                    // A condition that names only a parameter is read as `If`, which holds while
                    // the parameter's flag is set.
                    auto mode = Mode(p.String(cj, cpath, "mode", false, "If"));
                    if (!mode)
                        p.Fail(cpath + "/mode", "expected If, IfNot, Greater, Less, Equals or NotEqual");
                    cond.mode = mode.value_or(ConditionMode::If);
                    cond.threshold = p.Number(cj, cpath, "threshold", false);
                    t.conditions.push_back(cond);
                }
            }
            // With neither, `Step` would take the transition as soon as its source state was
            // current, since an empty condition list holds.
            if (!t.hasExitTime && t.conditions.empty())
                p.Fail(path, "a transition needs an exit time or a condition");
            c->transitions.push_back(std::move(t));
        }
    }
    // An empty default is allowed: `Step` and `currentStateName` then use the first state in the
    // list.
    if (!p.failed && !c->defaultState.empty() && !c->FindState(c->defaultState))
        p.Fail("/defaultState", "no state named '" + c->defaultState + "'");
    if (p.failed) return nullptr;
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::error_code ignored;
    // Reading a directory through a stream throws; it is named as what it is instead.
    if (std::filesystem::is_directory(path, ignored)) {
        Debug::LogError(path + ": is a directory, not an animator controller");
        return nullptr;
    }
    std::ifstream in(path);
    if (!in) {
        Debug::LogError(path + ": cannot open animator controller");
        return nullptr;
    }
    // The last argument turns parse exceptions off, so malformed text comes back as the discarded
    // value tested below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError(path + ": malformed JSON");
        return nullptr;
    }
    std::string error;
    auto controller = FromJson(json, path, &error);
    if (!controller) Debug::LogError(error);
    return controller;
}

// ---- animator ----

Animator::Animator() {
    // Animators join the list at construction, before they have a controller; `Step` returns at
    // once until one is set.
    System().animators.push_back(this);
}

// With no current runtime or no animator list there is nothing to leave. Otherwise the slot is
// nulled first and erased right away only if no step is running; during a step the hook erases it
// after its loop.
Animator::~Animator() {
    if (!Runtime::TryCurrent()) return;
    AnimatorSystem* s = Runtime::Current().TryStatics<AnimatorSystem>();
    if (!s) return;
    auto it = std::find(s->animators.begin(), s->animators.end(), this);
    if (it == s->animators.end()) return;
    *it = nullptr;
    s->holes = true;
    if (!s->stepping) {
        std::erase(s->animators, nullptr);
        s->holes = false;
    }
}

// Rebuilds `values_` to match `parameters` index for index, so values set earlier are lost even
// when the same controller is set again. `current_` is cleared because it points into the previous
// controller's states. The default state is entered by the next `Step`, not here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    current_ = nullptr;
    entered_ = false;
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::OnEnable() {
    // Re-enabling restarts from the default state, as a freshly shown screen expects.
    entered_ = false;
}

// Reuses the const search; casting const away is valid because this overload runs on a non-const
// animator.
Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
    return const_cast<Value*>(std::as_const(*this).FindValue(name, type));
}

// Name and type must both match, so `SetBool` on a Trigger finds nothing. The position in
// `parameters` is also the position in `values_`.
const Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return nullptr;
    const auto& params = controller_->parameters;
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name && params[i].type == type) return &values_[i];
    return nullptr;
}

namespace {
// Logged also when the name exists with another type. The setters call it; the getters answer
// false or 0 without a warning.
void MissingParameter(const Component& c, std::string_view name) {
    Debug::LogWarning("Animator on '" + c.name() + "': parameter '" + std::string(name) + "' does not exist");
}
}  // namespace

// The flag stays set until a taken transition consumes it, `ResetTrigger` clears it or
// `SetController` rebuilds the values, so a trigger may be raised before any transition is ready
// to use it.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = FindValue(name, AnimatorParameterType::Trigger))
        v->b = true;
    else
        MissingParameter(*this, name);
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(name, AnimatorParameterType::Trigger))
        v->b = false;
    else
        MissingParameter(*this, name);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Bool))
        v->b = value;
    else
        MissingParameter(*this, name);
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Bool);
    return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Float))
        v->f = value;
    else
        MissingParameter(*this, name);
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Float);
    return v ? v->f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Int))
        v->i = value;
    else
        MissingParameter(*this, name);
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return FindValue(name, type) != nullptr;
}
const std::vector<AnimatorParameter>& Animator::parameters() const {
    // Static, so that a reference can be returned when there is no controller.
    static const std::vector<AnimatorParameter> kNone;
    return controller_ ? controller_->parameters : kNone;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state);
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    if (!current_ && controller_ && !entered_) {
        // Before the first step the animator is in its default state.
        const AnimatorState* s = controller_->FindState(controller_->defaultState);
        // `FromJson` turns away an empty state list, so `front()` has a state for any controller
        // it built.
        return s ? s->name : controller_->states.front().name;
    }
    return current_ ? current_->name : kNone;
}

// Gives the seconds one play takes at the state's own rate: length 3, speed 2 and a speed
// parameter of 0.75 make 3 / 1.5 = 2. The animator's `speed` is not counted. A rate of zero gives
// the plain length, which avoids dividing by zero.
float Animator::currentStateLength() const {
    const AnimatorState* s = current_;
    if (!s && controller_) s = controller_->FindState(currentStateName());
    if (!s) return 0;
    const float stateSpeed =
        std::abs(s->speed) * (s->speedParameter.empty() ? 1 : std::abs(GetFloat(s->speedParameter)));
    return stateSpeed > 0 ? s->length / stateSpeed : s->length;
}

// Not wrapped for looping states: 1.25 s into a 0.5 s loop is 2.5, that is, two full plays and a
// half. A state of zero length counts as finished once entered.
float Animator::normalizedTime() const {
    if (!current_ || current_->length <= 0) return entered_ ? 1.0f : 0.0f;
    return static_cast<float>(time_ / current_->length);
}

// The length as authored, before any speed is applied, from the first state that uses the clip.
std::optional<float> Animator::GetClipLength(std::string_view clip) const {
    if (!controller_) return std::nullopt;
    for (const auto& s : controller_->states)
        if (s.clip == clip) return s.length;
    return std::nullopt;
}

// An unknown name leaves the current state running. Playing the state that is already current
// restarts it at `normalized`, and parameters and triggers are left as they are.
void Animator::Play(std::string_view state, float normalized) {
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator on '" + name() + "': no state named '" + std::string(state) + "'");
        return;
    }
    Enter(s, normalized);
}

// The one place where a state begins. Setting `entered_` keeps the next `Step` from going to the
// default state, so a `Play` made before the first step holds. `enterPending_` lets events at the
// very start fire, and the raised `generation_` tells a running `FireEventsBetween` that its clip
// is over.
void Animator::Enter(const AnimatorState* state, float normalized) {
    current_ = state;
    // The start is a fraction of the clip: 0.5 in a clip of 2 s begins at 1 s.
    time_ = static_cast<double>(normalized) * state->length;
    entered_ = true;
    enterPending_ = true;
    ++generation_;
}

// Keeps its sign, unlike the rate in `currentStateLength`, so a negative product runs the clip
// backwards. A speed parameter that does not exist as a Float reads as 0 and holds the state
// still.
float Animator::StateSpeed() const {
    if (!current_) return 1;
    float s = current_->speed;
    if (!current_->speedParameter.empty()) s *= GetFloat(current_->speedParameter);
    return s;
}

// All conditions must hold, and an empty list holds, which is how a transition with only an exit
// time passes. Nothing is changed here; triggers are cleared separately, once the transition is
// really taken.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        if (!p) return false;
        // `values_` runs parallel to `parameters`, so the parameter's offset in its vector selects
        // its value.
        const Value& v = values_[static_cast<std::size_t>(p - controller_->parameters.data())];
        // Thresholds are floats, so an Int is converted first: value 3 against threshold 3
        // satisfies `Equals` but not `Greater`.
        const float number = p->type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears only the triggers named by the taken transition; others stay set for later steps. Looking
// them up as `Trigger` leaves Bool parameters untouched, so those go on holding.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (Value* v = FindValue(c.parameter, AnimatorParameterType::Trigger)) v->b = false;
}

// Every component on the object that has the named method receives the event, not just the first.
void Animator::FireEvent(const AnimationEvent& event) {
    bool received = false;
    GameObject* go = gameObject();
    // Indexed, with the list read again on each turn, because a handler may add components to this
    // object.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!MethodTable::Has(*c, event.functionName)) continue;
        received = true;
        Guarded(event.functionName, [&] { MethodTable::Invoke(*c, event.functionName, event.parameter); });
    }
    if (!received)
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on '" + go->name() +
                          "' has no receiver");
}

// Called once per step with the clip time before and after it. Time running backwards fires
// nothing.
void Animator::FireEventsBetween(double from, double to) {
    // Events at time e fire when the clip time passes e: from < e <= to (from <= e right after
    // entering the state, so events at the start fire too). Looping states repeat them every cycle.
    if (!current_ || current_->events.empty() || to < from) return;
    // Kept locally because a handler may move `current_` to another state during the loop.
    const AnimatorState* state = current_;
    const unsigned generation = generation_;
    const double length = state->length;
    const bool inclusiveStart = enterPending_;
    // The tolerance shifts both ends the same way, so successive windows meet without overlapping:
    // a step that stops at 0.4999999995 fires an event at 0.5, and the next step, starting there,
    // does not fire it again.
    auto due = [&](double t) {
        return (inclusiveStart ? t >= from - kTimeEpsilon : t > from + kTimeEpsilon) &&
               t <= to + kTimeEpsilon;
    };
    // Cycles number the plays of a looping clip. With length 0.5 and a step from 0.25 to 1.25 they
    // run from 0 to 2; an event at 0.125 falls at 0.125, 0.625 and 1.125, and the last two fire. A
    // clip that does not loop has only cycle 0.
    const long firstCycle = state->loop && length > 0 ? static_cast<long>(std::floor(from / length)) : 0;
    const long lastCycle =
        state->loop && length > 0 ? static_cast<long>(std::floor((to + kTimeEpsilon) / length)) : 0;
    // One step walks at most 64 cycles, which bounds the work when a very short loop meets a long
    // frame; events of cycles beyond that are not fired later. Within a cycle, events fire in the
    // order the controller lists them.
    for (long cycle = firstCycle; cycle <= lastCycle && cycle - firstCycle < 64; ++cycle) {
        for (const auto& e : state->events) {
            const double at = e.time + static_cast<double>(cycle) * (state->loop ? length : 0);
            if (!due(at)) continue;
            FireEvent(e);
            if (generation != generation_) return;  // a handler changed state: the old clip is over
        }
    }
}

// Runs in a fixed order: enter the default state if needed, advance the time, fire events, then
// look for a transition. Because events come before transitions, a trigger set by a handler can be
// acted on in the same step.
void Animator::Step(double dt) {
    if (!controller_) return;
    // True on the first step, after a new controller and after re-enabling. The state entered here
    // also advances by this step's `dt`.
    if (!entered_) {
        const AnimatorState* s = controller_->FindState(controller_->defaultState);
        Enter(s ? s : &controller_->states.front(), 0);
    }
    const double before = time_;
    // The speeds multiply: `dt` 0.02 with animator speed 2 and state speed 1.5 moves the clip 0.06
    // s. For a looping state the sum is kept unwrapped, since cycle counting and exit times above
    // 1 depend on it.
    double after = before + dt * speed * StateSpeed();
    if (!current_->loop) {
        // Snap to the end with the same relative slack the exit-time check allows, so an event at
        // the end of a clip whose length is not exact in binary (0.3 s) fires before the transition.
        const double length = current_->length;
        // For a 0.3 s clip the slack is 3e-7, so a time of 0.2999999 becomes the full length. Very
        // short clips fall back to the fixed tolerance.
        const double slack = std::max(kTimeEpsilon, length * 1e-6);
        after = after >= length - slack ? length : std::max(after, 0.0);
    }
    // Stored before the events fire, so handlers read the new time, and a handler that calls
    // `Play` does not have its start time overwritten.
    time_ = after;
    FireEventsBetween(before, after);
    enterPending_ = false;
    // One transition per step: the first whose source, exit time and conditions hold.
    for (const auto& t : controller_->transitions) {
        // List order is priority: an earlier transition that qualifies keeps later ones from being
        // looked at.
        if (!t.from.empty() && (!current_ || t.from != current_->name)) continue;
        // Without this, an any-state transition with only an exit time would keep re-entering its
        // own target. One with conditions may still restart the current state, for example on a
        // trigger.
        if (t.from.empty() && current_ && t.to == current_->name && t.conditions.empty()) continue;
        // The margin lets a clip that stops a hair short of its exit time pass: with exit time 1,
        // a normalised time of 0.9999995 is enough.
        if (t.hasExitTime && normalizedTime() < t.exitTime - 1e-6f) continue;
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        // The new state starts at 0, so any time by which the old clip overran is dropped.
        // Entering after `enterPending_` was cleared keeps the flag set for the next step, whose
        // window then includes events at time 0.
        Enter(controller_->FindState(t.to), 0);
        break;
    }
}

}  // namespace engine
