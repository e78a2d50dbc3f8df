#pragma once
// The range of money a single reward or price may carry. Content outside it (a negative prize, or one
// with a few digits too many) is a typing error: it is refused when its file is read, never paid.
namespace game {

inline constexpr int kMinPrize = 0;
inline constexpr int kMaxPrize = 100000;

}  // namespace game
