#pragma once
// Reading the optional members of an SDK stand-in's script: each reader leaves the target as it was
// when the member is absent, and the first wrong kind is kept as the error, named by its JSON path.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sim_clock.h"

namespace sdk {

class ScriptReader {
  public:
    ScriptReader(const nlohmann::json& json, std::string path, std::string& error);

    bool ok() const { return _ok; }
    void Bool(const char* key, bool& out);
    void Int(const char* key, int& out);
    void Text(const char* key, std::string& out);
    // A text, or null for none.
    void OptionalText(const char* key, std::optional<std::string>& out);
    // One of `names`; the index goes to `out`.
    void Choice(const char* key, const std::vector<const char*>& names, int& out);
    // "latencyFrames" (whole number) and "latencySeconds" (number).
    void Delay(Latency& out);
    void Fail(const std::string& at, const std::string& what);

  private:
    const nlohmann::json* Member(const char* key) const;

    const nlohmann::json& _json;
    std::string _path;
    std::string& _error;
    bool _ok = true;
};

}  // namespace sdk
