#pragma once
// A sound as state: its name and length in seconds. Shared through std::shared_ptr by the sound
// lists that reference it and the sources that play it.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    // A negative or non-finite length is logged and read as 0.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

  private:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    std::string name_;
    float length_;
};

}  // namespace engine
