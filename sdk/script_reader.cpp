#include "sdk/script_reader.h"

namespace sdk {

ScriptReader::ScriptReader(const nlohmann::json& json, std::string path, std::string& error)
    : _json(json), _path(std::move(path)), _error(error) {
    if (!_json.is_object()) Fail(_path, "expected an object");
}

void ScriptReader::Fail(const std::string& at, const std::string& what) {
    if (_ok) _error = at + ": " + what;
    _ok = false;
}

const nlohmann::json* ScriptReader::Member(const char* key) const {
    if (!_json.is_object()) return nullptr;
    auto it = _json.find(key);
    return it == _json.end() ? nullptr : &*it;
}

void ScriptReader::Bool(const char* key, bool& out) {
    const nlohmann::json* value = Member(key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(_path + "." + key, "expected a bool");
    out = value->get<bool>();
}

void ScriptReader::Int(const char* key, int& out) {
    const nlohmann::json* value = Member(key);
    if (!value) return;
    if (!value->is_number_integer()) return Fail(_path + "." + key, "expected a whole number");
    out = value->get<int>();
}

void ScriptReader::Text(const char* key, std::string& out) {
    const nlohmann::json* value = Member(key);
    if (!value) return;
    if (!value->is_string()) return Fail(_path + "." + key, "expected a string");
    out = value->get<std::string>();
}

void ScriptReader::OptionalText(const char* key, std::optional<std::string>& out) {
    const nlohmann::json* value = Member(key);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string()) return Fail(_path + "." + key, "expected a string or null");
    out = value->get<std::string>();
}

void ScriptReader::Choice(const char* key, const std::vector<const char*>& names, int& out) {
    const nlohmann::json* value = Member(key);
    if (!value) return;
    if (value->is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (value->get<std::string>() == names[i]) {
                out = static_cast<int>(i);
                return;
            }
    }
    std::string expected = "expected one of";
    for (const char* name : names) expected += std::string(" \"") + name + "\"";
    Fail(_path + "." + key, expected);
}

void ScriptReader::Delay(Latency& out) {
    Int("latencyFrames", out.frames);
    const nlohmann::json* seconds = Member("latencySeconds");
    if (!seconds) return;
    if (!seconds->is_number()) return Fail(_path + ".latencySeconds", "expected a number");
    out.seconds = seconds->get<double>();
}

}  // namespace sdk
