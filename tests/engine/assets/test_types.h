#pragma once
// Components and records used by the asset tests: `Probe` holds one field of every kind.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/reflect/reflect.h"

namespace engine::testing {

enum class Mood { Calm, Angry, Crazy };

struct Stage {
    std::string text;
    int points = 0;
    Ref<GameObject> marker;
};

class Probe : public Behaviour {
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    glm::vec2 offset{0};
    glm::vec3 direction{0};
    glm::vec4 bounds{0};
    Color tint = Color::black();
    glm::quat turn{1, 0, 0, 0};
    std::vector<int> numbers;
    Stage stage;
    std::vector<Stage> stages;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<Transform>> points;
    AssetReference next;
    SpriteName icon;
    AudioClipName clip;
    ControllerName controller;
    TextName text;

    // What Awake saw, to show that fields and references are set before it runs.
    int awakeCount = -1;
    bool awakeSawPeer = false;
    int awakeCalls = 0;
    void Awake() override {
        awakeCount = count;
        awakeSawPeer = static_cast<bool>(peer);
        ++awakeCalls;
    }
};

// A base with fields of its own and a derived class that inherits them.
class Gauge : public Behaviour {
  public:
    float level = 0;
    virtual const char* kind() const = 0;
};
class FuelGauge : public Gauge {
  public:
    int tanks = 0;
    const char* kind() const override { return "fuel"; }
};
class GaugeReader : public Behaviour {
  public:
    Ref<Gauge> gauge;
};

// A panel of fuel gauges with a content rule: at least one gauge, each with a tank.
class GaugePanel : public Behaviour {
  public:
    std::vector<Ref<FuelGauge>> gauges;
};
inline void CheckGaugePanel(const AuthoredComponent& panel) {
    const std::vector<RefTarget> gauges = panel.Targets("gauges");
    if (gauges.empty()) panel.Fault("gauges", "a panel shows at least one gauge");
    for (RefTarget gauge : gauges) {
        const auto authored = panel.Target(gauge);
        const Value* tanks = authored ? authored->Field("tanks") : nullptr;
        if (!tanks || std::get<std::int64_t>(tanks->data) < 1)
            panel.Fault("gauges", "a gauge without a tank");
    }
}

// A transform-replacing class, as the UI toolkit's rectangle transform is.
class Anchor : public Transform {
  public:
    glm::vec2 pivot{0.5f};
};

// A data asset.
struct StageList {
    std::vector<Stage> stages;
    std::string title;
};

inline void RegisterTestTypes() {
    RegisterEnum<Mood>("Mood", {"Calm", "Angry", "Crazy"});
    Reflect<Stage>("Stage")
        .Field("text", &Stage::text)
        .Field("points", &Stage::points)
        .Ref("marker", &Stage::marker);
    Reflect<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("direction", &Probe::direction)
        .Field("bounds", &Probe::bounds)
        .Field("tint", &Probe::tint)
        .Field("turn", &Probe::turn)
        .Field("numbers", &Probe::numbers)
        .Field("stage", &Probe::stage)
        .Field("stages", &Probe::stages)
        .Ref("target", &Probe::target)
        .Ref("peer", &Probe::peer)
        .Ref("points", &Probe::points)
        .Field("next", &Probe::next)
        .Field("icon", &Probe::icon)
        .Field("clip", &Probe::clip)
        .Field("controller", &Probe::controller)
        .Field("text", &Probe::text);
    Reflect<Gauge>("Gauge").Field("level", &Gauge::level);
    Reflect<FuelGauge>("FuelGauge").Base<Gauge>().Field("tanks", &FuelGauge::tanks);
    Reflect<GaugeReader>("GaugeReader").Ref("gauge", &GaugeReader::gauge);
    Reflect<GaugePanel>("GaugePanel").Ref("gauges", &GaugePanel::gauges).Rule(CheckGaugePanel);
    Reflect<Anchor>("Anchor").Base<Transform>().Field("pivot", &Anchor::pivot);
    Reflect<StageList>("StageList").Field("stages", &StageList::stages).Field("title", &StageList::title);
}

}  // namespace engine::testing
