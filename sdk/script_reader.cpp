/*
 * Reads a JSON object member by member and rejects whatever does not fit. Lookups go through Take,
 * which notes the key as known, and Finish then fails on a member that was not asked for, so it
 * has to come after all the reads. An absent optional member leaves the output untouched, which is
 * how callers' defaults survive. Only the first failure's text is kept, so callers can read
 * everything and check once at the end.
 */
#include "sdk/script_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace sdk {

ScriptReader::ScriptReader(const nlohmann::json& json, std::string path, std::string& error)
    : _json(json), _path(std::move(path)), _error(error) {
    // After this failure Take finds nothing, so later reads leave their outputs alone and Finish
    // returns false.
    if (!_json.is_object()) Fail(_path, "expected an object");
}

// A nested reader reports into its parent but keeps its own list of known keys, so it needs its
// own Finish.
ScriptReader::ScriptReader(ScriptReader& parent, const nlohmann::json& json, std::string path)
    : _json(json), _path(std::move(path)), _error(parent._error), _parent(&parent) {
    if (!_json.is_object()) Fail(_path, "expected an object");
}

// A failure climbs to the outermost reader, which alone writes the text, and only while it is
// still ok, so the first one wins. Each reader on the way is marked as failed, but a parent's
// failure is not passed down to its children.
void ScriptReader::Fail(const std::string& at, const std::string& what) {
    if (_parent) {
        _parent->Fail(at, what);
    } else if (_ok) {
        _error = at + ": " + what;
    }
    _ok = false;
}

const nlohmann::json* ScriptReader::Take(const char* key) {
    _known.emplace_back(key);
    if (!_json.is_object()) return nullptr;
    auto it = _json.find(key);
    // Points into the caller's JSON, which must outlive the use of the result.
    return it == _json.end() ? nullptr : &*it;
}

const nlohmann::json* ScriptReader::Object(const char* key) {
    const nlohmann::json* value = Take(key);
    if (!value || value->is_object()) return value;
    Fail(At(key), "expected an object");
    return nullptr;
}

const nlohmann::json* ScriptReader::Array(const char* key) {
    const nlohmann::json* value = Take(key);
    if (!value || value->is_array()) return value;
    Fail(At(key), "expected an array");
    return nullptr;
}

bool ScriptReader::Finish() {
    if (_json.is_object())
        for (const auto& member : _json.items())
            if (std::find(_known.begin(), _known.end(), member.key()) == _known.end()) {
                Fail(At(member.key().c_str()), "unknown member");
                // One is enough, since a further failure would not change the error text.
                break;
            }
    return _ok;
}

void ScriptReader::Bool(const char* key, bool& out) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(At(key), "expected a bool");
    out = value->get<bool>();
}

void ScriptReader::Int(const char* key, int& out, int min, int max) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    if (!value->is_number_integer()) return Fail(At(key), "expected a whole number from " + range);
    // Read at full width first: a narrowing read would wrap 4294967299 to 3.
    bool inRange = false;
    // Each bound is checked for its sign before it is cast: a max of -1 would turn into the
    // largest 64-bit value and let everything through, and a min of -5 would turn away every small
    // number. With min 0 and max 10, a value of 11 fails on the max test.
    if (value->is_number_unsigned()) {
        const auto whole = value->get<std::uint64_t>();
        inRange = max >= 0 && whole <= static_cast<std::uint64_t>(max) &&
                  (min <= 0 || whole >= static_cast<std::uint64_t>(min));
    } else {
        const auto whole = value->get<std::int64_t>();
        inRange = whole >= min && whole <= max;
    }
    if (!inRange) return Fail(At(key), value->dump() + " is not a whole number from " + range);
    out = value->get<int>();
}

void ScriptReader::Number(const char* key, double& out, double min) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    if (!value->is_number()) return Fail(At(key), "expected a number");
    // The bound itself is accepted: with a min of 0, 0 passes and -0.5 gives "expected 0 or more".
    if (value->get<double>() < min) {
        char bound[32];
        std::snprintf(bound, sizeof bound, "%g", min);
        return Fail(At(key), std::string("expected ") + bound + " or more");
    }
    out = value->get<double>();
}

void ScriptReader::Text(const char* key, std::string& out) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    if (!value->is_string()) return Fail(At(key), "expected a string");
    out = value->get<std::string>();
}

void ScriptReader::RequiredText(const char* key, std::string& out) {
    // Absence has to be caught here because Text accepts it silently. A value that is not an
    // object has already failed in the constructor.
    if (_json.is_object() && !_json.contains(key)) return Fail(At(key), "expected a string");
    Text(key, out);
}

void ScriptReader::OptionalText(const char* key, std::optional<std::string>& out) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    if (value->is_null()) {
        // Null is not the same as absent: null clears the caller's default, while a missing member
        // keeps it.
        out.reset();
        return;
    }
    if (!value->is_string()) return Fail(At(key), "expected a string or null");
    out = value->get<std::string>();
}

void ScriptReader::Choice(const char* key, const std::vector<const char*>& names, int& out) {
    const nlohmann::json* value = Take(key);
    if (!value) return;
    // The result is the position in `names`, matched by exact case. A value that is not a string
    // and a name not in the list both fall through to the error, which lists the choices.
    if (value->is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (value->get<std::string>() == names[i]) {
                out = static_cast<int>(i);
                return;
            }
    }
    std::string expected = "expected one of";
    for (const char* name : names) expected += std::string(" \"") + name + "\"";
    Fail(At(key), expected);
}

void ScriptReader::Delay(Latency& out) {
    // Both members sit directly in the caller's object and are optional on their own, so a script
    // may give frames, seconds, both or neither.
    Int("latencyFrames", out.frames, 0, kMaxInt);
    Number("latencySeconds", out.seconds, 0);
}

}  // namespace sdk
