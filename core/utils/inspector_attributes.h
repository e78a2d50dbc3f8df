#pragma once
// Markers that only steer an editor's inspector: a button calling a method, and a field shown only
// while another field has a given state. Plain data; nothing at run time reads them.
#include <string>
#include <utility>

namespace game {

struct InspectorButtonAttribute {
    InspectorButtonAttribute(std::string methodName, bool useAsValue = false, std::string customName = {})
        : MethodName(std::move(methodName)),
          UseAsValue(useAsValue),
          Name(customName.empty() ? MethodName : std::move(customName)) {}

    std::string MethodName;
    bool UseAsValue;
    std::string Name;  // the custom name, or the method name when none was given
};

struct ConditionalShowInInspectorAttribute {
    ConditionalShowInInspectorAttribute(std::string targetField, bool targetValue)
        : FieldName(std::move(targetField)), TargetState(targetValue) {}

    std::string FieldName;
    bool TargetState;
};

}  // namespace game
