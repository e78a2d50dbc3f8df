#pragma once
// Makes the therapist leaderboard's components and records known to content.
namespace game {
void RegisterLeaderboardTypes();
}
