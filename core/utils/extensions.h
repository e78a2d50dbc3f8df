#pragma once
// Small shared helpers of the game: random picks (uniform, weighted, without repetition), percentage
// checks, list, queue, string and transform operations. Random draws use the current runtime's
// generator, so a seeded runtime repeats them exactly.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
class Transform;
}

namespace game {

struct Extensions {
    template <class T>
    using WeightFunction = std::type_identity_t<std::function<float(const T&)>>;

    // A uniform pick, or a weighted one when `probabilityGetterFunction` is given; with
    // `shouldItemBeRemoved` the picked item leaves the list. An empty list logs an error and gives T{}.
    template <class T>
    static T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
                        WeightFunction<T> probabilityGetterFunction = {}) {
        if (list.empty()) {
            engine::Debug::LogError("PickRandom() --> There is no item in the list!");
            return T{};
        }
        const std::size_t index =
            probabilityGetterFunction
                ? PickRandomIndexWithProbability(list, probabilityGetterFunction)
                : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T picked = list[index];
        if (shouldItemBeRemoved) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return picked;
    }

    // Index i with probability w(i) / sum(w); uniform when the weights sum to 0. An item of weight 0
    // or less is never drawn while any weight is positive (not even when the draw is exactly 0).
    template <class T>
    static std::size_t PickRandomIndexWithProbability(const std::vector<T>& list,
                                                      WeightFunction<T> probabilityGetterFunction) {
        if (list.empty()) return 0;
        std::vector<float> weights;
        weights.reserve(list.size());
        float total = 0;
        for (const T& item : list) total += weights.emplace_back(probabilityGetterFunction(item));
        if (total == 0)
            return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        return IndexReaching(weights, total * engine::Random::value());
    }

    // Every item once before any repeats: `tempList` is the working list, refilled from `originalList`
    // (without the excluded items) whenever it runs empty.
    template <class T>
    static T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                                const std::vector<T>& excludedItemsForRefill = {}) {
        RefillNoneRepeatingListIfItIsEmpty(originalList, tempList, excludedItemsForRefill);
        return PickRandom(tempList, true);
    }

    template <class T>
    static void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& originalList,
                                                   std::vector<T>& tempList,
                                                   const std::vector<T>& excludedItemsForRefill = {}) {
        if (!tempList.empty()) return;
        tempList = originalList;
        for (const T& excluded : excludedItemsForRefill) std::erase(tempList, excluded);
    }

    // `elementsCount` items from distinct positions of the list, in random order (all of them, shuffled,
    // when the list is shorter).
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int elementsCount) {
        std::vector<T> shuffled = list;
        for (std::size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1],
                      shuffled[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
        shuffled.resize(std::min(shuffled.size(), static_cast<std::size_t>(std::max(elementsCount, 0))));
        return shuffled;
    }

    // A percentage check: true when `probability` >= a uniform draw from 0 to 100.
    static bool ReturnProbabilityResult(float probability);

    template <class List, class Action>
    static void DoForAll(List& list, Action&& action) {
        for (auto& item : list) action(item);
    }

    // The item with the smallest `filterFunction` value, the first one on ties; none for an empty list.
    template <class T, class F>
    static std::optional<T> Min(const std::vector<T>& itemList, F&& filterFunction) {
        if (itemList.empty()) {
            engine::Debug::LogError("Min --> There is no item in the list!");
            return std::nullopt;
        }
        auto best = itemList.begin();
        auto bestValue = filterFunction(*best);
        for (auto it = std::next(itemList.begin()); it != itemList.end(); ++it) {
            auto value = filterFunction(*it);
            if (value < bestValue) {
                best = it;
                bestValue = value;
            }
        }
        return *best;
    }

    // Identity, not equality: how many entries are this very object.
    template <class T>
    static int CheckCountOfItem(const std::vector<T*>& itemList, std::type_identity_t<const T*> item) {
        return static_cast<int>(std::count(itemList.begin(), itemList.end(), item));
    }
    template <class T>
    static bool CompareTwo(const T* x, const T* y) {
        return x == y;
    }

    template <class E>
    requires std::is_enum_v<E>
    static std::vector<E> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
        std::vector<E> out;
        out.reserve(list.size());
        for (int v : list) out.push_back(static_cast<E>(v));
        return out;
    }
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<int> ConvertListValuesToInt(const std::vector<E>& list) {
        std::vector<int> out;
        out.reserve(list.size());
        for (E v : list) out.push_back(static_cast<int>(v));
        return out;
    }
    // Empty texts are skipped; a text that is not a number is logged as an error and left out.
    static std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list);
    // A text that is not a number (an empty one included) is logged as an error and left out.
    static std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list);

    template <class T>
    static void AddRange(std::deque<T>& queue, const std::vector<T>& items) {
        queue.insert(queue.end(), items.begin(), items.end());
    }
    // The items go before the queue's current contents, keeping their own order.
    template <class T>
    static void PutFront(std::deque<T>& queue, const std::vector<T>& items) {
        queue.insert(queue.begin(), items.begin(), items.end());
    }
    template <class T>
    static void PutFront(std::deque<T>& queue, const T& item) {
        queue.push_front(item);
    }

    static int CountOf(std::string_view str, char target);

    // The decimal digit at `index` of the number's text ("1234", 2 gives 3); an index outside the text
    // or at the minus sign logs an error and gives -1.
    static int ReturnNumberAtIndex(long long number, int index);

    // Adds `amount` to a text read as a number in letters, the way spreadsheet columns count:
    // "AZ" + 1 = "BA", "Z" + 1 = "AA", "ZZ" + 1 = "AAA". A text with other characters, or a negative
    // amount, logs an error and gives the text unchanged.
    static std::string UpperCaseAlphabeticAddition(std::string_view sourceString, int amount);
    static std::string LowerCaseAlphabeticAddition(std::string_view sourceString, int amount);

    // The leading run of characters of the first character's case (upper or not), then the single
    // character that starts the next run: "helloWorld" gives {"hello", "W"}; "" gives {}.
    static std::vector<std::string> SeparateCamelCaseWise(std::string_view originalString);

    static glm::vec3 XY_TO_XZ(glm::vec2 v) { return {v.x, 0.0f, v.y}; }

    // World position zero (local position zero for ResetLocalTransform), local rotation none, local
    // scale one.
    static void ResetTransformExtension(engine::Transform* t);
    static void ResetLocalTransform(engine::Transform* t);

  private:
    static std::size_t IndexReaching(const std::vector<float>& weights, float target);
};

}  // namespace game
