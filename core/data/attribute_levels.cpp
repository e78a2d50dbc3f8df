/*
 * Stores three levels and three percentages in one array indexed by slot. The same Get and Set
 * serve plain gains and the player's record; only the record reads and writes the preferences,
 * loading each value on first use.
 */
#include "core/data/attribute_levels.h"

#include "engine/prefs/player_prefs.h"

namespace game {

namespace {
// Indexed by Slot, so the order must match that enum: levels first, then percentages. A swapped
// pair would store one attribute under another's key.
constexpr std::array<const char*, 6> kKeys{
    AttributeLevels::BRAINLEVELKEY,       AttributeLevels::MUSCLELEVELKEY,
    AttributeLevels::CHARISMALEVELKEY,    AttributeLevels::BRAINPERCENTAGEKEY,
    AttributeLevels::MUSCLEPERCENTAGEKEY, AttributeLevels::CHARISMAPERCENTAGEKEY,
};
}  // namespace

AttributeLevels::AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage,
                                 int musclePercentage, int charismaPercentage)
    : _values{brainLevel, muscleLevel, charismaLevel, brainPercentage, musclePercentage, charismaPercentage} {
}

AttributeLevels AttributeLevels::PlayerRecord() {
    AttributeLevels record;
    record._values.fill(kNotLoaded);
    record._stored = true;
    return record;
}

int AttributeLevels::Get(Slot slot) const {
    int& value = _values[slot];
    // The reference points into the mutable array, so this const getter caches what it reads and
    // the key is read once. In a gains object the marker is an ordinary number.
    if (_stored && value == kNotLoaded) value = engine::PlayerPrefs::GetInt(kKeys[slot], 0);
    return value;
}

void AttributeLevels::Set(Slot slot, int value) {
    _values[slot] = value;
    if (_stored) engine::PlayerPrefs::SetInt(kKeys[slot], value);
}

void AttributeLevels::AddAttributesLevel(const AttributeLevels& gains) {
    constexpr std::array<std::pair<Slot, Slot>, 3> kAttributes{{{kBrainLevel, kBrainPercentage},
                                                                {kMuscleLevel, kMusclePercentage},
                                                                {kCharismaLevel, kCharismaPercentage}}};
    // Three passes in a fixed order: the level check needs the full sum, so the remainder is taken
    // last. With 30 % and a gain of 220 the sum is 250, the level rises by one and 50 % stays.
    for (auto [level, percentage] : kAttributes) Set(percentage, Get(percentage) + gains.Get(percentage));
    for (auto [level, percentage] : kAttributes)
        if (Get(percentage) >= 100) Set(level, Get(level) + 1);
    for (auto [level, percentage] : kAttributes) Set(percentage, Get(percentage) % 100);
}

}  // namespace game
