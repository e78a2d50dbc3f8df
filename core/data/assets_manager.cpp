/*
 * Holds the component that last ran Initialize in runtime state; before the first such call
 * Instance returns null.
 */
#include "core/data/assets_manager.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct AssetsManagerStatics {
    engine::Ref<AssetsManager> instance;
};
}  // namespace

void AssetsManager::Initialize() {
    engine::StaticState<AssetsManagerStatics>().instance = this;
}

AssetsManager* AssetsManager::Instance() {
    return engine::StaticState<AssetsManagerStatics>().instance.get();
}

}  // namespace game
