#pragma once
// Authored list of the per-level attribution event tokens: the orchestrator sends the token of the
// level being completed.
#include <string>
#include <vector>

namespace game {

struct TikTokEventKeyPair {
    int Level = 0;    // 1-based level number
    std::string Key;  // attribution event token of that level
};

struct TikTokEventKeyHolder {
    std::vector<TikTokEventKeyPair> Pairs;

    // The first pair naming this 1-based level, or none.
    const TikTokEventKeyPair* PairForLevel(int level) const {
        for (const TikTokEventKeyPair& pair : Pairs)
            if (pair.Level == level) return &pair;
        return nullptr;
    }
};

}  // namespace game
