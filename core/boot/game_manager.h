#pragma once
// The boot object at the root of the main scene. It prepares haptics, tweens and the application
// settings, waits for the remote-configuration answer, then applies the level order, finds its
// eleven managers among its children, initialises them in a fixed order, loads the two template
// lists by address and, once both have arrived, starts the managers that begin then and the level
// flow. Afterwards it is the registry through which the managers reach each other (the other modules
// see it as contracts::MainScene), and it opens the level-complete popup whenever a level session
// completes.
#include <memory>

#include "core/boot/template_list_assets.h"
#include "core/contracts/main_scene.h"
#include "core/data/level_data.h"
#include "core/data/level_result.h"
#include "core/data/template_lists.h"
#include "core/utils/tiktok_event_keys.h"
#include "engine/assets/async_operation.h"
#include "engine/core/component.h"
#include "engine/reflect/asset_address.h"

namespace game {

class AssetsManager;
class ConnectionCheckerManager;
class GameDataManager;
class LevelManager;
class MGSBridge;
class MicroGameSystemManager;
class MiniGameSystemManager;
class SoundManager;
class TutorialManager;
class UIManager;

class GameManager : public engine::Behaviour, private contracts::MainScene {
  public:
    static constexpr int kTweenCapacity = 800;
    static constexpr int kTargetFrameRate = 60;

    // Authored.
    engine::AssetReference MiniGamesPrefabListAssetReference;
    engine::AssetReference MicroGamesPrefabListAssetReference;
    // Content paths of the complete level list and the sound list.
    std::string LevelManagerLevelListPath = "data/LevelDataList.json";
    std::string SoundManagerSoundsListPath = "data/SoundManagerSoundsList.json";
    // The per-level attribution tokens; absent when it holds no pair.
    game::TikTokEventKeyHolder _tikTokEventKeyHolder;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The continuation after the remote-configuration answer.
    void SetLevelOrderAndInitialize(bool fetchSuccessful);
    void InitializeManagers();
    void RegisterToGamePlayEventsBeforeInitialization();
    void OnLevelSessionStarted() {}
    // Opens the level-complete popup with the level result, synchronously.
    void OnLevelSessionCompleted(const LevelResult& parameters);

    // The managers of the live boot object; null without one.
    static GameManager* Instance();
    static game::UIManager* UIManager();
    static game::LevelManager* LevelManager();
    static game::GameDataManager* GameDataManager();
    static game::AssetsManager* AssetsManager();
    static game::MiniGameSystemManager* MiniGameSystemManager();
    static game::MicroGameSystemManager* MicroGameSystemManager();
    static game::TutorialManager* TutorialManager();
    static game::SoundManager* SoundManager();
    static const LevelDataList* TotalLevelDataList();
    static game::ConnectionCheckerManager* ConnectionCheckerManager();
    // Null without a boot object (or without authored tokens).
    static const game::TikTokEventKeyHolder* TikTokEventKeyHolder();
    // False without a boot object.
    static bool IsCallableMGS();
    // True once every manager before the level flow is initialised.
    static bool Initialized();

  private:
    // contracts::MainScene
    game::UIManager* UI() const override;
    game::LevelManager* Levels() const override;
    bool CallableMGS() const override;
    bool ManagersInitialized() const override;
    const game::TikTokEventKeyHolder* TikTokEventKeys() const override;

    void FindManagers();
    void StartListLoads();
    void OnMiniGameListLoaded(engine::AsyncOperationHandle<MiniGamesPrefabListAsset> handle);
    void OnMicroGameListLoaded(engine::AsyncOperationHandle<MicroGamesPrefabListAsset> handle);
    void ContinueWhenBothListsLoaded();
    bool LoadAuthoredLists();

    engine::Ref<game::AssetsManager> _assetsManager;
    engine::Ref<game::GameDataManager> _gameDataManager;
    engine::Ref<game::LevelManager> _levelManager;
    engine::Ref<game::UIManager> _uIManager;
    engine::Ref<game::MiniGameSystemManager> _miniGameSystemManager;
    engine::Ref<game::MicroGameSystemManager> _microGameSystemManager;
    engine::Ref<game::SoundManager> _soundManager;
    engine::Ref<game::MGSBridge> _MGSBridge;
    engine::Ref<game::ConnectionCheckerManager> _connectionCheckerManager;

    engine::AsyncOperationHandle<MiniGamesPrefabListAsset> _miniGameLoadHandle;
    engine::AsyncOperationHandle<MicroGamesPrefabListAsset> _microGameLoadHandle;
    engine::SubscriptionToken _fetchSubscription;
    std::shared_ptr<MiniGamesPrefabListAsset> _miniGamesPrefabList;
    bool _initializeAtStart = false;
    bool _microGameListLoaded = false;
    bool _continued = false;
    bool _isCallableMGS = false;
    LevelDataList _levelList;
    SoundManagerSoundsList _soundsList;
};

}  // namespace game
