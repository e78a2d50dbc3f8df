#pragma once
// The scene's objects of one type as a player meets them (popup hosts, screens that open and close):
// searched for once, and again only when one of them has gone, instead of every frame.
#include <algorithm>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/object.h"

namespace therapist {

// The first of the scene's objects of type T (inactive ones included) for which `shown` holds, or null.
template <class T, class Shown>
T* FirstShown(std::vector<engine::Ref<T>>& cache, Shown shown) {
    const bool gone = std::any_of(cache.begin(), cache.end(), [](const auto& object) { return !object; });
    if (cache.empty() || gone) {
        cache.clear();
        for (T* object : engine::GameObject::FindObjectsOfType<T>(true)) cache.emplace_back(object);
    }
    for (const auto& object : cache)
        if (shown(*object)) return object.get();
    return nullptr;
}

}  // namespace therapist
