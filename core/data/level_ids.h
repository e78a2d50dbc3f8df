#pragma once
// The level ids. Each is one upper-case letter, the id's game letter (which game family it belongs
// to), followed by one lower-case letter. Ids appear in text by their exact name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// clang-format off
enum class LevelIDs : std::int32_t {
    Aa, Ab,
    Ba, Bb, Bc,
    Ca, Cb, Cc, Cd, Ce, Cf, Cg, Ch, Ci, Cj,
    Da, Db, Dc,
    Ea, Eb,
    Fa, Fb, Fc,
    Ga, Gb, Gc,
    Ha,
    Ia, Ib, Ic,
    Ja, Jb,
    Ka,
    La, Lb, Lc,
    Ma, Mb, Mc,
    Na, Nb, Nc,
    Oa, Ob, Oc, Od, Oe, Of, Og, Oh, Oi, Oj, Ok, Ol, Om, On, Oo, Op, Oq, Or, Os, Ot, Ou, Ov, Ow, Ox, Oy, Oz,
};
// clang-format on

inline constexpr int kLevelIDCount = 68;

// The id's name ("Ca"); a value outside the enumeration reads as its number.
std::string LevelIDName(LevelIDs id);
// Exact, case-sensitive name; nothing else parses.
std::optional<LevelIDs> ParseLevelID(std::string_view name);

// The game letter of an id name: the name without its last character and without any further
// trailing characters until the one before the cut is an upper-case letter ("Oz" gives "O").
std::string GameLetterOf(std::string_view levelIdName);
std::string GameLetterOf(LevelIDs id);

}  // namespace game
