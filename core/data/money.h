#pragma once
// Money arithmetic on the game's int amounts: a result beyond the range of an int stays at the nearest
// end of the range instead of wrapping round to the other sign.
#include <limits>

namespace game {

inline int AddMoney(int amount, int change) {
    int sum = 0;
    if (!__builtin_add_overflow(amount, change, &sum)) return sum;
    return change > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int NegatedMoney(int amount) {
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}

}  // namespace game
