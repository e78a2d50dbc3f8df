#pragma once
// The player's three attributes (brain, muscle, charisma), each a level and a percentage towards the
// next level. One instance, the player's record, is bound to the key-value store; every other
// instance holds plain gains (what a finished level adds) and never touches the store.
#include <array>
#include <climits>

namespace game {

class AttributeLevels {
  public:
    static constexpr const char* BRAINLEVELKEY = "__BRAINLEVEL__";
    static constexpr const char* MUSCLELEVELKEY = "__MUSCLELEVELKEY__";
    static constexpr const char* CHARISMALEVELKEY = "__CHARISMALEVELKEY__";
    static constexpr const char* BRAINPERCENTAGEKEY = "__BRAINPERCENTAGE__";
    static constexpr const char* MUSCLEPERCENTAGEKEY = "__MUSCLEPERCENTAGEKEY__";
    static constexpr const char* CHARISMAPERCENTAGEKEY = "__CHARISMAPERCENTAGEKEY__";

    // Gains, all zero.
    AttributeLevels() = default;
    // Gains; only the percentages of a gains object are used, its levels are carried along.
    AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage,
                    int musclePercentage, int charismaPercentage);
    // The player's record: creating it writes nothing; each value is read from its key on first use
    // (default 0) and every set writes its key at once.
    static AttributeLevels PlayerRecord();

    int BrainLevel() const { return Get(kBrainLevel); }
    int MuscleLevel() const { return Get(kMuscleLevel); }
    int CharismaLevel() const { return Get(kCharismaLevel); }
    int BrainPercentage() const { return Get(kBrainPercentage); }
    int MusclePercentage() const { return Get(kMusclePercentage); }
    int CharismaPercentage() const { return Get(kCharismaPercentage); }
    void SetBrainLevel(int value) { Set(kBrainLevel, value); }
    void SetMuscleLevel(int value) { Set(kMuscleLevel, value); }
    void SetCharismaLevel(int value) { Set(kCharismaLevel, value); }
    void SetBrainPercentage(int value) { Set(kBrainPercentage, value); }
    void SetMusclePercentage(int value) { Set(kMusclePercentage, value); }
    void SetCharismaPercentage(int value) { Set(kCharismaPercentage, value); }

    // Adds the gains' percentages; an attribute that reaches 100 % rises one level (never more in
    // one call) and keeps the remainder: 95 % + 10 gives one level and 5 %.
    void AddAttributesLevel(const AttributeLevels& gains);

  private:
    enum Slot {
        kBrainLevel,
        kMuscleLevel,
        kCharismaLevel,
        kBrainPercentage,
        kMusclePercentage,
        kCharismaPercentage
    };
    static constexpr int kNotLoaded = INT_MIN;

    int Get(Slot slot) const;
    void Set(Slot slot, int value);

    mutable std::array<int, 6> _values{};
    bool _stored = false;
};

}  // namespace game
