#pragma once
// Helpers over key-value dictionaries (copy with a conflict rule, sub-dictionary by keys, merge into a
// new one, text forms for logs). The logic is written once, in `BasicDictionaryUtilities`; game code
// uses `game::DictionaryUtilities`, the telemetry layer its own copy with its own `ConflictMode`
// (services/utils/dictionary_utilities.h).
//
// Every operation works on any map-like dictionary (find/end/emplace(key, value), iteration over pairs):
// std::map, std::unordered_map, or an insertion-ordered map such as nlohmann::ordered_map when the
// order of keys matters. Operations that build a dictionary return a new one of the argument's type.
#include <fmt/format.h>

#include <concepts>
#include <initializer_list>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

namespace dictionary_detail {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace dictionary_detail

// `Mode` is an enumeration with the enumerators SKIP (a key already in the destination keeps its
// value) and OVERWRITE (the source's value replaces it).
template <class Mode>
class BasicDictionaryUtilities {
  public:
    using ConflictMode = Mode;

    // Copies every pair of `source`, in its order: a missing key is added; a key present in both keeps
    // `dest`'s value under SKIP and takes `source`'s under OVERWRITE (any other mode leaves it).
    template <class Dest, class Source>
    static void AddRange(Dest& dest, const Source& source, ConflictMode mode) {
        for (const auto& [key, value] : source) {
            auto it = dest.find(key);
            if (it == dest.end()) {
                dest.emplace(key, typename Dest::mapped_type(value));
            } else if (mode == ConflictMode::OVERWRITE) {
                it->second = value;
            }
        }
    }

    // The pairs of `dest` whose keys are listed, in the list's order; keys missing from `dest` are
    // skipped. A key listed twice (and present) throws std::invalid_argument, the duplicate-key error.
    template <class Dict, std::ranges::input_range Keys>
    static Dict GetSubDictionary(const Dict& dest, const Keys& subSet) {
        Dict result;
        for (const auto& key : subSet) {
            auto it = dest.find(key);
            if (it == dest.end()) continue;
            if (!result.emplace(it->first, typename Dict::mapped_type(it->second)).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            dictionary_detail::ToText(it->first));
        }
        return result;
    }
    template <class Dict>
    static Dict GetSubDictionary(const Dict& dest, std::initializer_list<typename Dict::key_type> subSet) {
        return GetSubDictionary<Dict, std::initializer_list<typename Dict::key_type>>(dest, subSet);
    }

    // Every pair of `dict1`, then of `dict2`; a key in both gets onConflictMergeValues(value from dict2,
    // value from dict1), or onConflictMergeValues(key, value from dict2, value from dict1).
    template <class Dict, class Merge>
    static Dict MergeDictionariesIntoNewOne(const Dict& dict1, const Dict& dict2,
                                            Merge&& onConflictMergeValues) {
        using Key = typename Dict::key_type;
        using Value = typename Dict::mapped_type;
        Dict result;
        for (const auto& [key, value] : dict1) result.emplace(key, Value(value));
        for (const auto& [key, value] : dict2) {
            auto it = result.find(key);
            if (it == result.end()) {
                result.emplace(key, Value(value));
            } else if constexpr (std::invocable<Merge&, const Key&, const Value&, const Value&>) {
                it->second = onConflictMergeValues(key, value, it->second);
            } else {
                it->second = onConflictMergeValues(value, it->second);
            }
        }
        return result;
    }

    // The keys in the dictionary's order, separated by "," with no spaces.
    template <class Dict>
    static std::string LogKeys(const Dict& dict) {
        std::string out;
        bool first = true;
        for (const auto& entry : dict) {
            if (!first) out += ',';
            first = false;
            out += dictionary_detail::ToText(entry.first);
        }
        return out;
    }

    // One line "key : value" per pair, separated by "\n", none after the last.
    template <class Dict>
    static std::string ToPairedString(const Dict& dict) {
        std::string out;
        bool first = true;
        for (const auto& [key, value] : dict) {
            if (!first) out += '\n';
            first = false;
            out += dictionary_detail::ToText(key) + " : " + dictionary_detail::ToText(value);
        }
        return out;
    }
};

enum class DictionaryConflictMode { SKIP = 0, OVERWRITE = 1 };

// Game code's copy (telemetry code uses game::services::DictionaryUtilities).
class DictionaryUtilities : public BasicDictionaryUtilities<DictionaryConflictMode> {};

}  // namespace game
