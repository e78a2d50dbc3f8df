/*
 * Converts level ids to and from text through one table of names. The entries stand in enumeration
 * order, so an id's value is its index there: LevelIDName reads the table by index and
 * ParseLevelID searches it by name. A new id therefore takes the same position in both lists.
 * GameLetterOf works on the text of a name alone.
 */
#include "core/data/level_ids.h"

#include <array>

namespace game {

namespace {
// clang-format off
constexpr std::array<std::string_view, kLevelIDCount> kNames{
    "Aa", "Ab",
    "Ba", "Bb", "Bc",
    "Ca", "Cb", "Cc", "Cd", "Ce", "Cf", "Cg", "Ch", "Ci", "Cj",
    "Da", "Db", "Dc",
    "Ea", "Eb",
    "Fa", "Fb", "Fc",
    "Ga", "Gb", "Gc",
    "Ha",
    "Ia", "Ib", "Ic",
    "Ja", "Jb",
    "Ka",
    "La", "Lb", "Lc",
    "Ma", "Mb", "Mc",
    "Na", "Nb", "Nc",
    "Oa", "Ob", "Oc", "Od", "Oe", "Of", "Og", "Oh", "Oi", "Oj", "Ok", "Ol", "Om",
    "On", "Oo", "Op", "Oq", "Or", "Os", "Ot", "Ou", "Ov", "Ow", "Ox", "Oy", "Oz",
};
// clang-format on
static_assert(static_cast<int>(LevelIDs::Oz) == kLevelIDCount - 1);

bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
}  // namespace

std::string LevelIDName(LevelIDs id) {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= kLevelIDCount) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

std::optional<LevelIDs> ParseLevelID(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LevelIDs>(i);
    return std::nullopt;
}

std::string GameLetterOf(std::string_view levelIdName) {
    if (levelIdName.empty()) return {};
    // The last character goes whatever its case, so "Ca" becomes "C" and the loop stops at once. A
    // text such as "70", with no upper-case letter before its last character, ends empty.
    levelIdName.remove_suffix(1);
    while (!levelIdName.empty() && !IsUpperLetter(levelIdName.back())) levelIdName.remove_suffix(1);
    return std::string(levelIdName);
}

std::string GameLetterOf(LevelIDs id) {
    return GameLetterOf(LevelIDName(id));
}

}  // namespace game
