/*
 * Hands out mutable references to one shared state; the type list and the count map are separate,
 * so registering a type means filling both.
 */
#include "core/data/games_that_have_rewarded_objects.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct RewardedObjectsStatics {
    std::vector<MiniGameTypes> types;
    std::map<MiniGameTypes, int> itemCount;
};
RewardedObjectsStatics& S() {
    return engine::StaticState<RewardedObjectsStatics>();
}
}  // namespace

std::vector<MiniGameTypes>& GamesThatHaveRewardedObjects::RewardedLevelTypes() {
    return S().types;
}
std::map<MiniGameTypes, int>& GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() {
    return S().itemCount;
}

}  // namespace game
