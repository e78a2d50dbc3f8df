#include "engine/assets/content_root.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/reflect/json_reader.h"

namespace engine {

namespace {
// Set once by the program before anything loads; a process-wide setting, like the environment.
struct ProgramDefault {
    std::mutex mutex;
    std::filesystem::path dir;
};
ProgramDefault& TheProgramDefault() {
    static ProgramDefault value;
    return value;
}

// Where the parser is in the document, followed through the parser's callback events.
class JsonPlace {
  public:
    void Follow(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                StartValue();
                _steps.push_back({event == Event::array_start, {}, 0});
                break;
            case Event::key:
                if (!_steps.empty()) _steps.back().key = parsed.get<std::string>();
                break;
            case Event::value:
                StartValue();
                break;
            case Event::object_end:
            case Event::array_end:
                if (!_steps.empty()) _steps.pop_back();
                break;
        }
    }

    // The place of the value being read: in an array, the element after the ones already started.
    std::string Text(JsonPathStyle style) const {
        std::string out = style == JsonPathStyle::Dotted ? "$" : "";
        for (std::size_t i = 0; i < _steps.size(); ++i) {
            const Step& step = _steps[i];
            const bool innermost = i + 1 == _steps.size();
            const std::size_t index = innermost ? step.started : step.started - 1;
            if (style == JsonPathStyle::Pointer) {
                out = step.isArray ? JsonReader::Child(out, index) : JsonReader::Child(out, step.key);
            } else {
                out += step.isArray ? "[" + std::to_string(index) + "]" : "." + step.key;
            }
        }
        return out.empty() ? "/" : out;
    }

  private:
    struct Step {
        bool isArray;
        std::string key;          // in an object: the member being read
        std::size_t started = 0;  // in an array: the elements begun so far
    };
    void StartValue() {
        if (!_steps.empty() && _steps.back().isArray) ++_steps.back().started;
    }
    std::vector<Step> _steps;
};

// The text between the first and the last single quote of a parser message: the refused token.
std::string QuotedToken(std::string_view message) {
    const auto first = message.find('\'');
    const auto last = message.rfind('\'');
    if (first == std::string_view::npos || last <= first) return "?";
    return std::string(message.substr(first + 1, last - first - 1));
}
}  // namespace

std::filesystem::path ContentRoot::Resolve() {
    {
        ProgramDefault& d = TheProgramDefault();
        std::lock_guard lock(d.mutex);
        if (!d.dir.empty()) return d.dir;
    }
    if (const char* env = std::getenv("THERAPIST_CONTENT"); env && *env) return env;
    return "content";
}

void ContentRoot::SetProgramDefault(std::filesystem::path dir) {
    ProgramDefault& d = TheProgramDefault();
    std::lock_guard lock(d.mutex);
    d.dir = std::move(dir);
}

std::optional<std::filesystem::path> ContentRoot::Join(const std::filesystem::path& root,
                                                       std::string_view relative, std::string& error) {
    if (relative.empty()) {
        error = "empty content path";
        return std::nullopt;
    }
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) {
        error = "content path '" + std::string(relative) +
                "' is absolute; paths are relative to the content root";
        return std::nullopt;
    }
    for (const auto& part : path) {
        if (part == "..") {
            error = "content path '" + std::string(relative) + "' leaves the content root";
            return std::nullopt;
        }
    }
    return root / path;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Reading a directory through a stream throws; it is named as what it is instead.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a directory, not a file";
        return std::nullopt;
    }
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        error = file.string() + ": cannot open file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": cannot read file";
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, JsonPathStyle style) {
    JsonPlace place;
    const nlohmann::json::parser_callback_t follow = [&place](int, nlohmann::json::parse_event_t event,
                                                              nlohmann::json& parsed) {
        place.Follow(event, parsed);
        return true;
    };
    try {
        return nlohmann::json::parse(text, follow);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("malformed JSON: ") + e.what();
    } catch (const nlohmann::json::out_of_range& e) {
        // The parser refuses a number beyond a double's range (1e999) with this exception, before
        // the number reaches the callback: the place is the one the callback reached last.
        error =
            place.Text(style) + ": the number " + QuotedToken(e.what()) + " is beyond the range of a number";
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error,
                                           JsonPathStyle style) {
    auto text = ReadTextFile(file, error);
    if (!text) return std::nullopt;
    auto json = ParseJson(*text, error, style);
    if (!json) error = file.string() + ": " + error;
    return json;
}

}  // namespace engine
