/*
 * Runs the boot sequence as a chain of callbacks and answers static lookups for the managers it
 * finds. Awake either waits for the configuration answer or leaves the work to Start; both paths
 * lead to InitializeManagers, which ends by starting two asynchronous list loads. The load
 * handlers meet in ContinueWhenBothListsLoaded, which starts the sound, level and connection
 * managers. A required manager, address or template list that is missing logs an error and ends
 * the chain at that point. The static accessors depend on the instance stored in Awake.
 */
#include "core/boot/game_manager.h"

#include "core/anim/animation_controller.h"
#include "core/connection/connection_checker_manager.h"
#include "core/contracts/listener_order.h"
#include "core/contracts/service.h"
#include "core/data/assets_manager.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/haptics/vibration_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "services/remoteconfig/rc_manager.h"

namespace game {

namespace {

constexpr const char* kNotSucceeded = "Loading asset from reference was not succeded!";

// What the static lookups read: the boot object, and a flag set once the sound manager's turn has
// passed.
struct GameManagerStatics {
    engine::Ref<GameManager> instance;
    bool initialized = false;
};
GameManagerStatics& S() {
    return engine::StaticState<GameManagerStatics>();
}

// The one animation helper the boot object makes. Statics go down in reverse order of creation, and
// the helper unregisters itself from statics of its own when it goes: so its owner is created after
// it, and so goes before them.
struct AnimationControllerOwner {
    std::unique_ptr<AnimationController> controller;
};

void ConstructAnimationController() {
    // A later call finds the owner already there and keeps the existing helper.
    if (engine::Runtime::Current().TryStatics<AnimationControllerOwner>()) return;
    auto controller = std::make_unique<AnimationController>();
    engine::StaticState<AnimationControllerOwner>().controller = std::move(controller);
}
}  // namespace

void GameManager::Awake() {
    engine::Debug::Log("GameManager Awake called");
    VibrationManager::Initialize();
    engine::Tween::Init(kTweenCapacity, kTweenCapacity);
    // From here Instance() finds this object, but the manager accessors still return null until
    // FindManagers has run.
    S().instance = this;
    contracts::Service<contracts::MainScene>::Provide(this);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Application::SetMultiTouchEnabled(true);
    if (RCManager::IsFetchingCompleted()) {
        // Remote configuration answered before this object existed: its values, the level order
        // included, are applied already, and the answer will not come again. The managers are set
        // up at Start, the first moment at which the scene's children are active and awake.
        _initializeAtStart = true;
    } else {
        RCManager::FetchingCompleted().Subscribe(this, &GameManager::SetLevelOrderAndInitialize);
    }
}

void GameManager::OnDestroy() {
    contracts::Service<contracts::MainScene>::Withdraw(this);
}

// Acts only when Awake found the configuration already fetched. Otherwise
// SetLevelOrderAndInitialize leads to InitializeManagers, so each boot takes one of the two paths.
void GameManager::Start() {
    if (!_initializeAtStart) return;
    _initializeAtStart = false;
    InitializeManagers();
}

void GameManager::SetLevelOrderAndInitialize(bool fetchSuccessful) {
    // Unsubscribing first means that a later fetch cannot initialise the managers a second time.
    RCManager::FetchingCompleted().Unsubscribe(this, &GameManager::SetLevelOrderAndInitialize);
    // A failed fetch, or an answer without a "LevelOrder" setting, only skips this parse; the
    // managers are initialised in either case.
    if (fetchSuccessful) {
        if (auto levelOrder = RCManager::GetStringSetting("LevelOrder", std::nullopt))
            GameConfig::LevelOrderParser(*levelOrder);
    }
    InitializeManagers();
}

void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
    LevelManager::LevelSessionCompleted().Subscribe(contracts::order::kLevelCompletePopupBeforeCommit, this,
                                                    &GameManager::OnLevelSessionCompleted);
    LevelManager::LevelSessionStarted().Subscribe(this, &GameManager::OnLevelSessionStarted);
}

void GameManager::OnLevelSessionCompleted(const LevelResult& parameters) {
    // The reference is empty until FindManagers has run, or when the scene has no UI manager; the
    // event then opens nothing.
    if (game::UIManager* ui = _uIManager.get()) ui->ChangeToPopup(PopupTypes::LevelCompletePopup, parameters);
}

// Returning from here does not mean that the game is ready: the last step only starts loads, and
// Initialized() turns true later, in ContinueWhenBothListsLoaded.
void GameManager::InitializeManagers() {
    GameConfig::LevelOrderParse();
    // The level-complete popup opens before money and level index are committed: its place among the
    // listeners is named at its subscription (listener_order.h).
    RegisterToGamePlayEventsBeforeInitialization();
    ConstructAnimationController();
    FindManagers();
    // The bridge is optional, and its presence alone decides what IsCallableMGS() reports. The
    // flag is set before the check below, so it is right even when the boot stops there.
    _isCallableMGS = static_cast<bool>(_MGSBridge);
    // Only these three managers are required at this point. The others are tested where they are
    // used, so a scene without one of them still gets this far.
    if (!_assetsManager || !_gameDataManager || !_uIManager) {
        engine::Debug::LogError(
            "GameManager: the boot object needs an AssetsManager, a GameDataManager and a UIManager among "
            "its "
            "children; nothing starts");
        return;
    }
    _assetsManager->Initialize();
    _gameDataManager->Initialize();
    _uIManager->Initialize();
    if (_isCallableMGS) _MGSBridge->Initialize(this);
    StartListLoads();
}

// A manager that is not among the children leaves its reference empty, which is why every later
// use tests the reference first.
void GameManager::FindManagers() {
    _assetsManager = GetComponentInChildren<game::AssetsManager>();
    _gameDataManager = GetComponentInChildren<game::GameDataManager>();
    _uIManager = GetComponentInChildren<game::UIManager>();
    _miniGameSystemManager = GetComponentInChildren<game::MiniGameSystemManager>();
    _microGameSystemManager = GetComponentInChildren<game::MicroGameSystemManager>();
    _levelManager = GetComponentInChildren<game::LevelManager>();
    _soundManager = GetComponentInChildren<game::SoundManager>();
    _MGSBridge = GetComponentInChildren<game::MGSBridge>();
    _connectionCheckerManager = GetComponentInChildren<game::ConnectionCheckerManager>();
}

// Both addresses must be valid for the boot to go on. The loads are independent and their handlers
// may run in either order.
void GameManager::StartListLoads() {
    if (!MiniGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
        engine::Debug::LogError("Address of mini games list is not valid");
        return;
    }
    _miniGameLoadHandle =
        engine::Addressables::LoadAssetAsync<MiniGamesPrefabListAsset>(MiniGamesPrefabListAssetReference);
    // Called at once when the list is loaded already.
    _miniGameLoadHandle.Completed().Subscribe(this, &GameManager::OnMiniGameListLoaded);
    // The first handler may already have run inside its Subscribe call. The continuation then
    // stops at its guard, because the second list has not been marked as loaded yet.
    if (!MicroGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
        engine::Debug::LogError("Address of micro games list is not valid");
        return;
    }
    _microGameLoadHandle =
        engine::Addressables::LoadAssetAsync<MicroGamesPrefabListAsset>(MicroGamesPrefabListAssetReference);
    _microGameLoadHandle.Completed().Subscribe(this, &GameManager::OnMicroGameListLoaded);
}

void GameManager::OnMiniGameListLoaded(engine::AsyncOperationHandle<MiniGamesPrefabListAsset> handle) {
    // A failed load leaves _miniGamesPrefabList null, so the continuation stays blocked even when
    // the other list arrives.
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(kNotSucceeded);
        return;
    }
    // Serves two purposes: non-null marks this list as arrived, and the level manager is given the
    // list later.
    _miniGamesPrefabList = handle.Result();
    if (game::MiniGameSystemManager* manager = _miniGameSystemManager.get())
        manager->Initialize(*_miniGamesPrefabList);
    ContinueWhenBothListsLoaded();
}

void GameManager::OnMicroGameListLoaded(engine::AsyncOperationHandle<MicroGamesPrefabListAsset> handle) {
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(kNotSucceeded);
        return;
    }
    // Nothing here needs this list after the manager's initialisation, so a flag is enough to mark
    // its arrival. It must be set before the continuation tests it.
    _microGameListLoaded = true;
    if (game::MicroGameSystemManager* manager = _microGameSystemManager.get())
        manager->Initialize(*handle.Result());
    ContinueWhenBothListsLoaded();
}

// The result speaks for the level list only. An unreadable sound list is logged and still returns
// true, while an unreadable level list returns before the sound list is tried.
bool GameManager::LoadAuthoredLists() {
    const auto root = engine::AssetCatalog::ContentRootPath();
    // The paths come from the scene: they name files inside the content root only.
    std::string error;
    // Join yields no file when it refuses the path and puts the reason in error. Load is then
    // skipped, and two messages are logged: the reason, and what it means for the game.
    const auto levelsFile = engine::ContentRoot::Join(root, LevelManagerLevelListPath, error);
    if (!levelsFile) engine::Debug::LogError("GameManager: LevelManagerLevelListPath: " + error);
    auto levels = levelsFile ? LevelDataList::Load(*levelsFile) : std::nullopt;
    if (!levels) {
        engine::Debug::LogError("GameManager: the level list \"" + LevelManagerLevelListPath +
                                "\" cannot be read; no level starts");
        return false;
    }
    // TotalLevelDataList() hands out a pointer to this member, so the contents are replaced in
    // place and the address stays the same.
    _levelList = std::move(*levels);
    const auto soundsFile = engine::ContentRoot::Join(root, SoundManagerSoundsListPath, error);
    if (!soundsFile) engine::Debug::LogError("GameManager: SoundManagerSoundsListPath: " + error);
    if (auto sounds = soundsFile ? SoundManagerSoundsList::Load(*soundsFile) : std::nullopt) {
        _soundsList = std::move(*sounds);
    } else {
        engine::Debug::LogError("GameManager: the sound list \"" + SoundManagerSoundsListPath +
                                "\" cannot be read; the game stays silent");
    }
    return true;
}

// Runs from whichever list handler completes second, and only once.
void GameManager::ContinueWhenBothListsLoaded() {
    // If the mini-game list arrives first, _microGameListLoaded is still false and this returns;
    // the micro-game handler then calls again and passes. Past this line _miniGamesPrefabList is
    // known to be non-null, which the dereference below relies on.
    if (!_miniGamesPrefabList || !_microGameListLoaded || _continued) return;
    // Set before the event is raised, so a call that re-enters from a listener returns at the
    // guard.
    _continued = true;
    // Listeners run before the authored lists are read and before the sound, level and connection
    // managers are initialised.
    contracts::ManagersStarting().Raise();
    const bool listsRead = LoadAuthoredLists();
    if (game::SoundManager* sound = _soundManager.get()) sound->Initialize(_soundsList);
    // Set before the level manager starts, so code that its Initialize runs already sees
    // Initialized() as true.
    S().initialized = true;
    game::LevelManager* levels = _levelManager.get();
    if (!levels) engine::Debug::LogError("GameManager: the boot object has no LevelManager; no level starts");
    // Without a readable level list only this step is skipped; the connection checker below still
    // starts.
    if (levels && listsRead) levels->Initialize(_levelList.Levels(), *_miniGamesPrefabList);
    if (game::ConnectionCheckerManager* checker = _connectionCheckerManager.get()) checker->Initialize();
}

GameManager* GameManager::Instance() {
    return S().instance.get();
}

// Each accessor has the same name as the class it returns, so inside GameManager the plain name
// means the function and the type has to be written with game:: in front. The result is null both
// without a boot object and when that manager was not found.
#define GAME_MANAGER_ACCESSOR(Type, field)                 \
    game::Type* GameManager::Type() {                      \
        GameManager* instance = Instance();                \
        return instance ? instance->field.get() : nullptr; \
    }
GAME_MANAGER_ACCESSOR(UIManager, _uIManager)
GAME_MANAGER_ACCESSOR(LevelManager, _levelManager)
GAME_MANAGER_ACCESSOR(GameDataManager, _gameDataManager)
GAME_MANAGER_ACCESSOR(AssetsManager, _assetsManager)
GAME_MANAGER_ACCESSOR(MiniGameSystemManager, _miniGameSystemManager)
GAME_MANAGER_ACCESSOR(MicroGameSystemManager, _microGameSystemManager)
GAME_MANAGER_ACCESSOR(SoundManager, _soundManager)
GAME_MANAGER_ACCESSOR(ConnectionCheckerManager, _connectionCheckerManager)
#undef GAME_MANAGER_ACCESSOR

game::TutorialManager* GameManager::TutorialManager() {
    // The tutorial hand lives in a module above the boot object; it names itself while it exists.
    return Instance() ? contracts::Service<game::TutorialManager>::Get() : nullptr;
}

// The pointer leads into the boot object and must not be kept beyond its life. Until
// LoadAuthoredLists succeeds, the list behind it is the default one.
const LevelDataList* GameManager::TotalLevelDataList() {
    GameManager* instance = Instance();
    return instance ? &instance->_levelList : nullptr;
}

const game::TikTokEventKeyHolder* GameManager::TikTokEventKeyHolder() {
    GameManager* instance = Instance();
    return instance && !instance->_tikTokEventKeyHolder.Pairs.empty() ? &instance->_tikTokEventKeyHolder
                                                                      : nullptr;
}

bool GameManager::IsCallableMGS() {
    GameManager* instance = Instance();
    return instance && instance->_isCallableMGS;
}

bool GameManager::Initialized() {
    return S().initialized;
}

// This and the overrides below answer for contracts::MainScene. That base is private, so other
// modules reach them through the service and not through a GameManager pointer.
game::UIManager* GameManager::UI() const {
    return _uIManager.get();
}
game::LevelManager* GameManager::Levels() const {
    return _levelManager.get();
}
bool GameManager::CallableMGS() const {
    return _isCallableMGS;
}
bool GameManager::ManagersInitialized() const {
    return Initialized();
}
// Goes through the static lookup, so the answer comes from the stored instance and is null when
// that holds no pairs.
const game::TikTokEventKeyHolder* GameManager::TikTokEventKeys() const {
    return TikTokEventKeyHolder();
}

}  // namespace game
