#pragma once
// The game's sound effects. Each value is the index of its clip in the authored sound list, so the
// order is part of the content and must not change.
namespace game {

enum class SoundTypes {
    PopIt = 0,
    PopSoap = 1,
    SanderSoftObject = 2,
    SanderMidObject = 3,
    SanderHardObject = 4,
    JapanesePlaneDrag = 5,
    JapanesePlaneRelease = 6,
    PlasmaBallElectric = 7,
    PlasmaBallCollectStar = 8,
    SuccessSound = 9,
    Aaahhh = 10,
    EatSound = 11,
    LevelCompleted = 12,
    LevelFailed = 13,
    Slice = 14,
    CrashThings = 15,
    EatSound2 = 16,
    FidgetSpinner = 17,
    EatSound3 = 18,
    Squish = 19,
    HidrolikDrag = 20,
    Wilhelm = 21,
};

inline constexpr int kSoundTypeCount = 22;

}  // namespace game
