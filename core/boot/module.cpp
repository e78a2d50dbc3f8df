/*
 * Installs the reflection data of the core_boot module and gives older callers one function that
 * installs all linked modules. The installer registers the animator, the particle system, the boot
 * object's authored fields and the template list types. When content names a controller, the
 * setter made in RegisterAnimator passes the name to ControllerNamed, which answers from a cache
 * or loads the file.
 */
#include <map>
#include <memory>
#include <string>

#include "core/boot/game_manager.h"
#include "core/boot/main_scene_types.h"
#include "core/boot/template_list_assets.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/log.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {

// Lives in the runtime's static state, so the controllers are shared between scenes of one
// runtime.
struct ControllerCache {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> byName;
};

// Controllers by name: the file animators/<name>.json under the content root, read once per runtime
// and shared by every animator that names it.
std::shared_ptr<const engine::AnimatorController> ControllerNamed(const std::string& name) {
    auto& cache = engine::StaticState<ControllerCache>().byName;
    // The test is for the key, not for a usable controller: a name stored with null returns null
    // again without another load.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto root = engine::AssetCatalog::ContentRootPath();
    std::string error;
    auto file = engine::ContentRoot::Join(root, "animators/" + name + ".json", error);
    auto controller = file ? engine::AnimatorController::LoadFile(file->string()) : nullptr;
    if (!file) engine::Debug::LogError("Animator controller \"" + name + "\": " + error);
    // Stored even when null, which is what keeps a refused path from being logged for every
    // animator that names it.
    return cache[name] = controller;
}

void RegisterAnimator() {
    engine::TypeInfo* info =
        engine::detail::BeginType(engine::detail::DescribeType<engine::Animator>("Animator"));
    if (!info) return;
    engine::detail::AddField(
        info, "controller", engine::detail::TypeOf<engine::ControllerName>(),
        [](void* owner, const engine::Value& value, const engine::WriteContext&) {
            const auto* name = std::get_if<std::string>(&value.data);
            // An empty name means that no controller was chosen, so SetController is not called
            // and no lookup for "animators/.json" takes place.
            if (name && !name->empty())
                static_cast<engine::Animator*>(owner)->SetController(ControllerNamed(*name));
        });
}

}  // namespace

void RegisterMainSceneTypes() {
    // This also reaches the core_boot installer below, so callers need no separate step for the
    // boot types.
    engine::InstallModules();
}

}  // namespace game

// The boot object, its template lists and the engine components the main scene authors with the
// game's content (an animator names its controller, read from animators/<name>.json).
ENGINE_MODULE_INSTALLER(core_boot) {
    using namespace game;
    RegisterAnimator();
    engine::Reflect<engine::ParticleSystem>("ParticleSystem");
    engine::Reflect<GameManager>("GameManager")
        .Field("MiniGamesPrefabListAssetReference", &GameManager::MiniGamesPrefabListAssetReference)
        .Field("MicroGamesPrefabListAssetReference", &GameManager::MicroGamesPrefabListAssetReference)
        .Field("LevelManagerLevelListPath", &GameManager::LevelManagerLevelListPath)
        .Field("SoundManagerSoundsListPath", &GameManager::SoundManagerSoundsListPath)
        .Field("_tikTokEventKeyHolder", &GameManager::_tikTokEventKeyHolder);
    RegisterTemplateListAssetTypes();
}
