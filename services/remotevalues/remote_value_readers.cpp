/*
 * Turns comma-separated remote texts into typed lists and mini-game settings. Split and Trim cut
 * views out of the caller's text without copying, ReadList converts the pieces one by one, and
 * ReadMiniGameConfigs nests the splits: items, then "|", ":" and "_". Unreadable input is logged
 * and reading goes on with the next item.
 */
#include "services/remotevalues/remote_value_readers.h"

#include <stdexcept>

#include "core/data/game_config.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace game::ABTRConfig {

namespace {

// N separators give N + 1 parts, empty ones included: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Without this return an all-blank text would go on to do arithmetic with npos. Otherwise "
    // 12 " has its first character at 2 and its last at 3, so the length is 3 - 2 + 1 = 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A leading "+" is allowed as well as "-".
std::string_view Unsigned(std::string_view text) {
    text = Trim(text);
    // The plus stays when another sign follows; otherwise "+-5" would become "-5" and pass as a
    // number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T, class Parse>
std::vector<T> ReadList(std::string_view text, const char* reader, Parse parse) {
    std::vector<T> values;
    for (std::string_view item : Split(text, ',')) {
        std::optional<T> value = parse(item);
        if (!value) {
            // The exception object is built only to be logged; nothing is thrown.
            engine::Debug::LogException(std::runtime_error(
                std::string("[") + reader + "] Comma Separated Values are not in a valid format!"));
        }
        // A failed item still takes its place, so positions match the text: "1,x,3" gives 1, 0, 3.
        values.push_back(value.value_or(T{}));
    }
    return values;
}

}  // namespace

std::vector<std::string> Utilities::CSVToStringArray(std::string_view text) {
    return GameConfig::CSVToStringArray(text);
}

std::vector<int> Utilities::CSVToIntegerArray(std::string_view text) {
    return ReadList<int>(text, "CSVToIntegerArray",
                         [](std::string_view item) { return engine::invariant::ParseInt(Unsigned(item)); });
}

std::vector<long long> Utilities::CSVToLongArray(std::string_view text) {
    return ReadList<long long>(text, "CSVToLongArray", [](std::string_view item) {
        return engine::invariant::ParseLong(Unsigned(item));
    });
}

std::vector<float> Utilities::CSVToFloatArray(std::string_view text) {
    return ReadList<float>(text, "CSVToFloatArray", [](std::string_view item) {
        return engine::invariant::ParseFloat(Unsigned(item));
    });
}

std::vector<bool> Utilities::CSVToBoolArray(std::string_view text) {
    return ReadList<bool>(text, "CSVToBoolArray",
                          [](std::string_view item) { return engine::invariant::ParseBool(Trim(item)); });
}

std::vector<MiniGameSetting> ReadMiniGameConfigs(std::string_view text) {
    std::vector<MiniGameSetting> settings;
    for (const std::string& item : Utilities::CSVToStringArray(text)) {
        const std::vector<std::string_view> parts = Split(item, '|');
        const std::optional<MiniGameTypes> type =
            parts.size() >= 2 ? ParseMiniGameType(parts[0]) : std::nullopt;
        bool good = type.has_value();
        // The pairs before a bad one are read and stay: an item is applied pair by pair up to its fault.
        for (std::string_view pair : good ? Split(parts[1], ':') : std::vector<std::string_view>{}) {
            // A key cannot contain an underscore: "a_b_1" gives key "a" and value "b".
            const std::vector<std::string_view> keyValue = Split(pair, '_');
            if (keyValue.size() < 2) {
                good = false;
                break;
            }
            // Key and value are copied because the views point into `item`, which does not outlive
            // the loop.
            settings.push_back({*type, std::string(keyValue[0]), std::string(keyValue[1])});
        }
        if (!good) engine::Debug::LogError("Remote Config Parse Error in \"" + item + "\"");
    }
    return settings;
}

}  // namespace game::ABTRConfig
