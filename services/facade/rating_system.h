#pragma once
// The store's in-app review flow, started from the rate-us overlay. A failure is only logged; nothing
// is reported to the caller.
namespace game {

class RatingSystem {
  public:
    void Rate();
    // The application's page in the store (review 0).
    void OpenRatePage();
};

}  // namespace game
