#pragma once
// The scripted player's ways of playing: one strategy per kind of game, each in a file of its own in
// this folder that registers itself by the game's name. A strategy looks at what is on screen (objects,
// rectangles, texts) and acts only through the input queue (engine::TestInput), as a thumb would.
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
namespace game {
class MicroGameManager;
}

namespace therapist {

// The path of an object from its scene root ("Root/Child/Grandchild"), as taps by path name it.
std::string PathOf(const engine::GameObject* object);

// The readable lines of a session: one per stage, game and level, on standard output. A line waits
// until the program has checked that what it reports is stored, then PrintPending writes it.
class Transcript {
  public:
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A payment's line, printed at once: it is written before the payment is stored, so a killed run
    // never holds a payment its transcript did not show.
    void Now(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Prints the waiting lines; false when stdout refused them or an earlier line (a full device), with
    // errno set.
    static bool PrintPending();
};

struct PlayerContext {
    std::mt19937_64& random;  // seeded by --seed: varies the player's choices
    Transcript& transcript;
};

// For a screen that closes by itself unless its button is tapped: as the seed says, about every other
// time the frames a person looks at it before tapping (a quarter to two seconds), else -1 (no tap).
int FramesBeforeTap(std::mt19937_64& random);

class GameStrategy {
  public:
    virtual ~GameStrategy() = default;
    // Once per frame while the game this strategy was made for is the running one.
    virtual void Play(PlayerContext& context) = 0;
};

using StrategyFactory = std::unique_ptr<GameStrategy> (*)();

// Registers a strategy under a game's name (a mini-game manager's or micro-game's type name) from a
// static object of its file; the program links these files directly, so none is dropped.
struct StrategyRegistrar {
    StrategyRegistrar(std::string_view game, StrategyFactory factory);
};

// A new strategy for the game of this name, or null when no file plays it.
std::unique_ptr<GameStrategy> MakeStrategy(std::string_view game);

// How the player meets one open micro-game, from its opening to its close.
class MicroGameStrategyBase {
  public:
    virtual ~MicroGameStrategyBase() = default;
    virtual void Opened(game::MicroGameManager& micro, PlayerContext& context) = 0;
    // Once per frame while it is open.
    virtual void Play(game::MicroGameManager& micro, PlayerContext& context) = 0;
    virtual void Closed(game::MicroGameManager& micro, bool rewardedWatched, PlayerContext& context) = 0;
};

using MicroGameStrategyFactory = std::unique_ptr<MicroGameStrategyBase> (*)();

// Registers a micro-game strategy under the micro-game component's type name.
struct MicroGameStrategyRegistrar {
    MicroGameStrategyRegistrar(std::string_view microGame, MicroGameStrategyFactory factory);
};

std::unique_ptr<MicroGameStrategyBase> MakeMicroGameStrategy(std::string_view microGame);

// The key bubble's keys: a strategy that tapped the bubble says so with the key's line; the keys of
// bubbles that pop by themselves (at the level's end, or as the key system goes) have a line of
// their own, from a listener of the whole run.
bool& KeyPopReported();
void ReportKeyPop(Transcript& transcript);

}  // namespace therapist
