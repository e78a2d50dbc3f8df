/*
 * Measures building a tree of objects from a parsed template. The JSON is generated in memory and
 * parsed once against the reflected component type; each iteration then instantiates the result
 * and, off the clock, destroys it.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/alloc_counter.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"

namespace {

// Its fields cover plain numbers, a string, a vector and references to both an object and a
// component, so instantiation has each of these kinds to fill in.
class TemplateBenchNode : public engine::Behaviour {
  public:
    float speed = 0;
    int count = 0;
    std::string label;
    glm::vec3 direction{0};
    engine::Ref<engine::GameObject> group;
    engine::Ref<TemplateBenchNode> leader;
};

// 200 objects: a root, "Content", 9 groups of 21 items; each item has placement, a component with
// four values and two references (its group, and the group's first item).
nlohmann::json MakeTemplate() {
    nlohmann::json groups = nlohmann::json::array();
    for (int g = 0; g < 9; ++g) {
        const std::string groupPath = "Content/Group" + std::to_string(g);
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < 21; ++i) {
            // Braces decide the JSON type: a list made up only of pairs that start with a string
            // becomes an object, other lists become arrays. The additional level after
            // "components" therefore makes an array holding one component object.
            items.push_back({{"name", "Item" + std::to_string(i)},
                             {"transform", {{"position", {i, g, 0}}, {"rotation", {0, 15 * i, 0}}}},
                             {"components",
                              {{{"type", "TemplateBenchNode"},
                                {"fields",
                                 {{"speed", 1.5 * i},
                                  {"count", i},
                                  {"label", "item"},
                                  {"direction", {0, 1, 0}},
                                  {"group", groupPath},
                                  {"leader", groupPath + "/Item0:TemplateBenchNode"}}}}}}});
        }
        groups.push_back({{"name", "Group" + std::to_string(g)}, {"children", items}});
    }
    return {{"name", "Root"}, {"children", {{{"name", "Content"}, {"children", groups}}}}};
}

void BM_InstantiateTemplate(benchmark::State& state) {
    // The type name and field names here must match the strings that MakeTemplate writes.
    engine::Reflect<TemplateBenchNode>("TemplateBenchNode")
        .Field("speed", &TemplateBenchNode::speed)
        .Field("count", &TemplateBenchNode::count)
        .Field("label", &TemplateBenchNode::label)
        .Field("direction", &TemplateBenchNode::direction)
        .Ref("group", &TemplateBenchNode::group)
        .Ref("leader", &TemplateBenchNode::leader);
    engine::Runtime runtime;
    std::vector<std::string> faults;
    auto tmpl = engine::Template::Parse(MakeTemplate(), "bench.json", faults);
    if (!tmpl) {
        state.SkipWithError(faults.empty() ? "template did not parse" : faults.front().c_str());
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The count is read right before and after Instantiate, because pausing the timer does not
        // pause the allocation counter.
        const auto before = bench::AllocationCount();
        engine::GameObject* root = tmpl->Instantiate();
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(root);
        // The teardown is untimed. Without it each iteration would leave another 200 objects
        // behind, and later iterations would run in an ever larger scene.
        state.PauseTiming();
        engine::Object::Destroy(root);
        runtime.Tick(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(tmpl->objects().size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
