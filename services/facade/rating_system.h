#pragma once
// The store's in-app review flow, started from the rate-us overlay. A failure is only logged; nothing
// is reported to the caller.
namespace game {

class RatingSystem {
  public:
    void Rate();
};

}  // namespace game
