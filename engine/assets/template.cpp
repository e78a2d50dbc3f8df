#include "engine/assets/template.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/runtime.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> g_nextTemplateId{1};

// Prototypes are objects, so they belong to a runtime; a template may outlive one runtime and serve
// the next. A released template's prototype stays until its runtime ends: destroying it from the
// template's destructor could run while the runtime's statics are being torn down.
struct Prototypes {
    std::unordered_map<std::uint64_t, Ref<GameObject>> byTemplate;
};

}  // namespace

std::shared_ptr<Template> Template::Parse(const nlohmann::json& json, std::string source,
                                          std::vector<std::string>& faults) {
    std::shared_ptr<Template> result(new Template());
    result->source_ = source;
    JsonReader reader(std::move(source));
    const bool parsed = result->tree_.Parse({{&json, ""}}, ObjectTree::Paths::BelowRoot, reader);
    if (!parsed || result->tree_.tops().size() != 1) {
        faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
        return nullptr;
    }
    result->id_ = g_nextTemplateId.fetch_add(1);
    return result;
}

GameObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    auto built = tree_.Build(parent, worldPositionStays, false);
    return built.empty() ? nullptr : built.front();
}

GameObject* Template::Prototype() const {
    Ref<GameObject>& slot = StaticState<Prototypes>().byTemplate[id_];
    if (!slot) {
        auto built = tree_.Build(nullptr, false, true);
        slot = built.empty() ? nullptr : built.front();
    }
    return slot.get();
}

}  // namespace engine
