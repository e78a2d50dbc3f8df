/*
 * Registers with the reflection system the types that the main scene is built from, together with
 * the field names through which content sets them. RegisterMainSceneTypes works through them group
 * by group: engine components, flow types, managers, then the template lists, connection, display
 * and screen types. Most fields map straight to members. An animator's controller is the
 * exception: content gives a name, and a custom setter turns it into a shared controller through a
 * cache.
 */
#include "core/boot/main_scene_types.h"

#include <map>
#include <memory>
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/boot/game_manager.h"
#include "core/boot/template_list_assets.h"
#include "core/connection/connection_types.h"
#include "core/data/assets_manager.h"
#include "core/data/game_data_manager.h"
#include "core/display/display_types.h"
#include "core/flow/flow_types.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_reflection.h"
#include "screens/game_panel/game_panel_types.h"
#include "screens/level_end/level_end_types.h"
#include "screens/rate_us/rate_us_types.h"
#include "screens/training_day/training_day_types.h"
#include "screens/tutorial/tutorial_types.h"

namespace game {

namespace {

// More rewarded objects than any mini-game shows: a larger count is a typing error in content.
constexpr int kMaxRewardedObjects = 64;

// Controllers are held as pointers to const because several animators may share one. A null entry
// is possible and stands for a name that gave no controller.
struct ControllerCache {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> byName;
};

// Controllers by name: the file animators/<name>.json under the content root, read once per runtime
// and shared by every animator that names it.
std::shared_ptr<const engine::AnimatorController> ControllerNamed(const std::string& name) {
    auto& cache = engine::StaticState<ControllerCache>().byName;
    // A null entry counts as found too, so a name whose path was refused is neither tried nor
    // logged again on the same runtime.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto root = engine::AssetCatalog::ContentRootPath();
    std::string error;
    // The name "hero" becomes "animators/hero.json". When Join refuses the path, file is empty,
    // error holds the reason and the controller stays null.
    auto file = engine::ContentRoot::Join(root, "animators/" + name + ".json", error);
    auto controller = file ? engine::AnimatorController::LoadFile(file->string()) : nullptr;
    if (!file) engine::Debug::LogError("Animator controller \"" + name + "\": " + error);
    return cache[name] = controller;
}

// Built by hand because the content value is a name while SetController takes a loaded controller,
// so no member can be written directly.
void RegisterAnimator() {
    engine::TypeInfo* info =
        engine::detail::BeginType(engine::detail::DescribeType<engine::Animator>("Animator"));
    // The field needs type info to attach to, so nothing is added when BeginType returns none.
    if (!info) return;
    engine::detail::AddField(
        info, "controller", engine::detail::TypeOf<engine::ControllerName>(),
        [](void* owner, const engine::Value& value, const engine::WriteContext&) {
            // A value that is not a string, or an empty name, leaves the animator's controller as
            // it was. The cast of owner holds because this setter belongs to the Animator type
            // alone.
            const auto* name = std::get_if<std::string>(&value.data);
            if (name && !name->empty())
                static_cast<engine::Animator*>(owner)->SetController(ControllerNamed(*name));
        });
}

void RegisterEngineComponents() {
    RegisterAnimator();
    engine::Reflect<engine::Camera>("Camera").Field("fieldOfView", &engine::Camera::fieldOfView);
    engine::RegisterUiTypes();
    engine::Reflect<engine::ParticleSystem>("ParticleSystem");
    engine::Reflect<AnimEventTriggerDetector>("AnimEventTriggerDetector");
}

// Nested types come before the types that hold them: TikTokEventKeyPair, then TikTokEventKeyHolder
// with its Pairs, then GameManager with its holder field.
void RegisterManagers() {
    engine::Reflect<AssetsManager>("AssetsManager");
    engine::RegisterEnum<HeadSlotTypes>("HeadSlotTypes",
                                        {"DefaultItem", "FirstItem", "SecondItem", "ThirdItem"});
    // ItemCount is registered with the bounds 0 and 64, so -1 and 65 both fall outside.
    engine::Reflect<RewardedObjectGame>("RewardedObjectGame")
        .Field("Game", &RewardedObjectGame::Game)
        .Field("ItemCount", &RewardedObjectGame::ItemCount, 0, kMaxRewardedObjects);
    // The sprites go in through a setter, while the other two fields are written straight to their
    // members.
    engine::Reflect<GameDataManager>("GameDataManager")
        .Field("RewardedObjectGames", &GameDataManager::RewardedObjectGames)
        .Field("CustomizableCharacterUnlockOrder", &GameDataManager::CustomizableCharacterUnlockOrder)
        .Property("_rewardedObjectSprites", &GameDataManager::SetRewardedObjectSprites);
    engine::Reflect<SoundManager>("SoundManager")
        .Field("maxSoundPlaySimultaneously", &SoundManager::maxSoundPlaySimultaneously)
        .Field("defaultMasterVolume", &SoundManager::defaultMasterVolume);
    engine::Reflect<LevelManager>("LevelManager");
    engine::Reflect<TikTokEventKeyPair>("TikTokEventKeyPair")
        .Field("Level", &TikTokEventKeyPair::Level)
        .Field("Key", &TikTokEventKeyPair::Key);
    engine::Reflect<TikTokEventKeyHolder>("TikTokEventKeyHolder")
        .Field("Pairs", &TikTokEventKeyHolder::Pairs);
    // The strings are the names that content uses. Renaming a member does not change them, and
    // changing a string breaks the match with existing content.
    engine::Reflect<GameManager>("GameManager")
        .Field("MiniGamesPrefabListAssetReference", &GameManager::MiniGamesPrefabListAssetReference)
        .Field("MicroGamesPrefabListAssetReference", &GameManager::MicroGamesPrefabListAssetReference)
        .Field("LevelManagerLevelListPath", &GameManager::LevelManagerLevelListPath)
        .Field("SoundManagerSoundsListPath", &GameManager::SoundManagerSoundsListPath)
        .Field("_tikTokEventKeyHolder", &GameManager::_tikTokEventKeyHolder);
}

}  // namespace

void RegisterMainSceneTypes() {
    RegisterEngineComponents();
    RegisterFlowTypes();
    RegisterManagers();
    RegisterTemplateListAssetTypes();
    RegisterConnectionTypes();
    RegisterDisplayTypes();
    RegisterGamePanelTypes();
    RegisterTutorialTypes();
    RegisterLevelEndTypes();
    RegisterRateUsTypes();
    RegisterTrainingDayTypes();
}

}  // namespace game
