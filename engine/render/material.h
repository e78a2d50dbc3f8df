#pragma once
// A material as state: a name, the main colour and named float parameters ("_Fill", "_Angle") that
// code sets at run time for fill and arc displays. Shared through std::shared_ptr; a renderer hands
// out its own copy when code asks for `material()`, so changing it never touches other renderers.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class Material {
  public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    // The current runtime's material of this name, made on first use: content names materials, and
    // every owner of one name shares it. An empty name is null.
    static std::shared_ptr<Material> Named(std::string_view name);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    Color color = Color::white();

    void SetFloat(std::string_view property, float value);
    // 0 for a parameter never set.
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;

  private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
