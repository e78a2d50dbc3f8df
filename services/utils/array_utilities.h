#pragma once
// Distinct merging of arrays for the telemetry layer: the union of two arrays in first-occurrence
// order, by the element type's own equality.
#include <algorithm>
#include <vector>

namespace game::services {

class ArrayUtilities {
  public:
    // The distinct elements of `thisArray` (each at its first place), then those of `otherArray`
    // not seen before.
    template <class T>
    static std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray,
                                             const std::vector<T>& otherArray) {
        std::vector<T> merged;
        merged.reserve(thisArray.size() + otherArray.size());
        for (const auto* source : {&thisArray, &otherArray})
            for (const T& element : *source)
                if (std::find(merged.begin(), merged.end(), element) == merged.end())
                    merged.push_back(element);
        return merged;
    }

    // The same union, placed into `thisArray`.
    template <class T>
    static void MergeDistinct(std::vector<T>& thisArray, const std::vector<T>& newValueSet) {
        thisArray = MergeDistinctAsNew(thisArray, newValueSet);
    }
};

}  // namespace game::services
