// The level-order string format of GameConfig.
#include <charconv>

#include "core/data/game_config.h"
#include "engine/core/log.h"

namespace game {

namespace {

// The quotes belong to the separator, so items part only where quote, comma, quote meet; a bare
// comma stays inside its item.
constexpr std::string_view kSeparator = "\",\"";
constexpr const char* kMismatchLog = "Remote LevelIDs are mismatched! Please Try Updating The Application";
constexpr std::string_view kBuiltInOrder = "\"Ca\",\"Cb\",\"Cc\",\"Cd\",\"Ce\"";

struct LevelOrderItem {
    LevelIDs id;
    int front;
    int end;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the leading characters for which `take` holds off `rest` and returns them.
template <class Pred>
std::string_view TakeWhile(std::string_view& rest, Pred take) {
    std::size_t n = 0;
    while (n < rest.size() && take(rest[n])) ++n;
    std::string_view taken = rest.substr(0, n);
    rest.remove_prefix(n);
    return taken;
}

// A run of digits as a slot: -1 when there are none or the number does not fit an int.
int SlotValue(std::string_view digits) {
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A run too long for an int, such as "99999999999", and an empty run both become -1, which
    // keeps them apart from a written 0.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return value;
}

// Front digits, the level id, end digits; anything after the end digits is ignored.
std::optional<LevelOrderItem> ParseItem(std::string_view rest) {
    // Each call eats its part off the front of `rest`, so the order of these steps is the format.
    // "2Ca10" gives front 2, id Ca, end 10; plain "Ca" gives -1 for both slots.
    const int front = SlotValue(TakeWhile(rest, IsDigit));
    const auto id = ParseLevelID(Trim(TakeWhile(rest, [](char c) { return !IsDigit(c); })));
    if (!id) return std::nullopt;
    const int end = SlotValue(TakeWhile(rest, IsDigit));
    return LevelOrderItem{*id, front, end};
}

}  // namespace

// The outer quotes go first, as the separator only covers the quotes between items: "Ca","Cb" in
// quotes yields the two bare items Ca and Cb.
std::vector<std::string> GameConfig::CSVToStringArray(std::string_view values) {
    while (!values.empty() && values.front() == '"') values.remove_prefix(1);
    while (!values.empty() && values.back() == '"') values.remove_suffix(1);
    std::vector<std::string> items;
    for (std::size_t at = values.find(kSeparator); at != std::string_view::npos;
         at = values.find(kSeparator)) {
        items.emplace_back(values.substr(0, at));
        values.remove_prefix(at + kSeparator.size());
    }
    // What follows the last separator is an item too, so the result holds at least one entry, an
    // empty one for empty input.
    items.emplace_back(values);
    return items;
}

void GameConfig::LevelOrderParser(std::string_view levelOrderCSV) {
    if (levelOrderCSV.empty()) return;
    const std::vector<std::string> items = CSVToStringArray(levelOrderCSV);
    // The three lists run in parallel, entry i of each coming from item i. The setters run only
    // after the last item has parsed, so one unknown id leaves the stored order as it was instead
    // of half replaced.
    std::vector<LevelIDs> order;
    std::vector<int> front;
    std::vector<int> end;
    for (const std::string& text : items) {
        const auto item = ParseItem(text);
        if (!item) {
            engine::Debug::LogError(kMismatchLog);
            return;
        }
        order.push_back(item->id);
        front.push_back(item->front);
        end.push_back(item->end);
    }
    SetLevelOrder(order);
    SetFrontMicroGameOrder(front);
    SetEndMicroGameOrder(end);
}

void GameConfig::LevelOrderParse() {
    // An order that is already set wins; the built-in one, which has no slot digits and so gives
    // -1 throughout, only fills an empty order.
    if (!LevelOrder().empty()) return;
    LevelOrderParser(kBuiltInOrder);
}

}  // namespace game
