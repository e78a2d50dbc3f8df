#pragma once
// The parameters of one call to an outside SDK: text keys in the order they were added, each with a
// typed value, so a record keeps numbers as numbers and shows keys in the order the game built them.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// nullptr is a value the game set to nothing; the analytics dispatcher removes such keys (with an
// error line) before any back end sees the map.
using Value = std::variant<bool, int, long long, float, double, std::string, std::nullptr_t>;

// Text form of a value: numbers in the invariant culture, bools as "True"/"False" (what the SDKs
// receive when a value is passed as text), nothing for a null.
std::string ValueText(const Value& value);
nlohmann::ordered_json ValueJson(const Value& value);

class Parameters {
  public:
    using Entry = std::pair<std::string, Value>;

    Parameters() = default;
    Parameters(std::initializer_list<Entry> entries);

    // Replaces the value of a key already present (keeping its position), else appends.
    void Set(std::string key, Value value);
    // Adds the pair only when the key is absent; false when it was present.
    bool AddIfAbsent(std::string key, Value value);
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Removes the key; false when it was absent.
    bool Remove(std::string_view key);

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    nlohmann::ordered_json ToJson() const;
    friend bool operator==(const Parameters&, const Parameters&) = default;

  private:
    std::vector<Entry> _entries;
};

}  // namespace sdk
