#pragma once
// A shared box around a value: copies of an `AsRefWrapped<T>` are the same box, so every holder sees
// the others' changes, as with an object passed by reference.
#include <memory>
#include <utility>

namespace game::services {

namespace StructureUtilities {

template <class T>
class AsRefWrapped {
  public:
    // A new box holding `value`; implicit, so a plain value can be passed where a box is expected.
    AsRefWrapped(T value) : _box(std::make_shared<T>(std::move(value))) {}

    operator T() const { return *_box; }
    T& Value() { return *_box; }
    const T& Value() const { return *_box; }
    void Set(T value) { *_box = std::move(value); }

  private:
    std::shared_ptr<T> _box;
};

}  // namespace StructureUtilities

}  // namespace game::services
