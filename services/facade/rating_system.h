#pragma once
// The store's in-app review flow, started from the rate-us overlay. A failure is only logged; nothing
// is reported to the caller.
namespace game {

class IRatingSystem {
  public:
    virtual ~IRatingSystem() = default;
    // Asks the store for its review flow and launches it.
    virtual void Rate() = 0;
    // The application's page in the store (review 0).
    virtual void OpenRatePage() = 0;
};

class RatingSystem final : public IRatingSystem {
  public:
    void Rate() override;
    void OpenRatePage() override;
};

}  // namespace game
