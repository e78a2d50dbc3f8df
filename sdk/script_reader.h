#pragma once
// Reading the optional members of an SDK stand-in's script: each reader leaves the target as it was
// when the member is absent, and the first wrong kind, a number out of its range or a member no
// reader knows (a misspelt name would otherwise be ignored without a word) is kept as the error,
// named by its JSON path.
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sim_clock.h"

namespace sdk {

class ScriptReader {
  public:
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    static constexpr int kMinInt = std::numeric_limits<int>::min();

    ScriptReader(const nlohmann::json& json, std::string path, std::string& error);
    // A nested object read for `parent`: its failures are the parent's too, the first one kept.
    ScriptReader(ScriptReader& parent, const nlohmann::json& json, std::string path);

    bool ok() const { return _ok; }
    void Bool(const char* key, bool& out);
    // A whole number from min to max (the JSON number may be of any size; out of range is refused).
    void Int(const char* key, int& out, int min, int max);
    // A number of at least `min`.
    void Number(const char* key, double& out, double min = -std::numeric_limits<double>::infinity());
    void Text(const char* key, std::string& out);
    // A text that must be there.
    void RequiredText(const char* key, std::string& out);
    // A text, or null for none.
    void OptionalText(const char* key, std::optional<std::string>& out);
    // One of `names`; the index goes to `out`.
    void Choice(const char* key, const std::vector<const char*>& names, int& out);
    // "latencyFrames" (a whole number of 0 or more) and "latencySeconds" (a number of 0 or more).
    void Delay(Latency& out);
    // The member, now known, or null when it is absent; an object or an array, else a failure.
    const nlohmann::json* Object(const char* key);
    const nlohmann::json* Array(const char* key);
    // The member, now known, whatever its kind; null when absent.
    const nlohmann::json* Take(const char* key);
    // Refuses the members that no reader asked for; then whether everything read well.
    bool Finish();

    std::string At(const char* key) const { return _path + "." + key; }
    void Fail(const std::string& at, const std::string& what);

  private:
    const nlohmann::json& _json;
    std::string _path;
    std::string& _error;
    ScriptReader* _parent = nullptr;
    std::vector<std::string> _known;
    bool _ok = true;
};

}  // namespace sdk
