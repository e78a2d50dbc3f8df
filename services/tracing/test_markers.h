#pragma once
// Markers for a development-time checker that verifies, outside the running game, that a class
// provides the hooks other code expects of it. In the running game nothing reads them.
#include <string>
#include <string_view>

namespace game {

// Marks a class whose members are to be checked (a class carries it as `using CustomTestClass = ...`).
struct CustomTestClassAttribute {};

// One check of a static method: `TestImplementation` calls the method and reports the outcome.
class CustomTestMethodAttribute {
  public:
    explicit CustomTestMethodAttribute(std::string testName) : _testName(std::move(testName)) {}
    virtual ~CustomTestMethodAttribute() = default;

    const std::string& TestName() const { return _testName; }
    void SetTestName(std::string testName) { _testName = std::move(testName); }

    // A static method under test, as a plain function pointer; each check casts it back to its own type.
    using MethodHandle = void (*)();
    // True when the check passes; `message` carries the text to report.
    virtual bool TestImplementation(MethodHandle method, std::string& message) const = 0;

  private:
    std::string _testName;
};

}  // namespace game
