// Authored event lists: what a template authors is checked at load (file and JSON path named), and an
// invoke runs the authored calls in order with their arguments, then the listeners added by code.
#include "engine/reflect/authored_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "engine/reflect/reflect.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// The journal is one list for the whole process, so lines written by an earlier test would still
// be there; the fixture clears it before each test that reads it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Lamp : public Behaviour {
  public:
    void TurnOn() { Journal().push_back(name() + " on"); }
    void Label(std::string text) { Journal().push_back(name() + " label " + text); }
    void Level(int level) { Journal().push_back(name() + " level " + std::to_string(level)); }
    // std::to_string prints a float with six decimals, and the cut to four characters leaves a
    // short form to compare: 0.25 becomes "0.250000", then "0.25".
    void Dim(float amount) { Journal().push_back(name() + " dim " + std::to_string(amount).substr(0, 4)); }
};
// Inherits its base's methods.
class SpotLamp : public Lamp {};

// Owns the event under test. It sits on the root object, so the targets in its calls are found by
// child name from there.
class Switchboard : public Behaviour {
  public:
    AuthoredEvent onPress;
};

// Runs before each test, so it has to stand being called many times in one process.
void RegisterAuthoredEventTypes() {
    Reflect<Lamp>("Lamp");
    Reflect<SpotLamp>("SpotLamp");
    Reflect<Switchboard>("Switchboard").Field("onPress", &Switchboard::onPress);
    // The initialiser of a function-local static runs once per process, which keeps the four
    // methods from being registered again by the next test's SetUp. They are registered for Lamp
    // alone; calls that name SpotLamp find them through the base class.
    static const bool methods = [] {
        RegisterMethod("TurnOn", &Lamp::TurnOn);
        RegisterMethod("Label", &Lamp::Label);
        RegisterMethod("Level", &Lamp::Level);
        RegisterMethod("Dim", &Lamp::Dim);
        return true;
    }();
    (void)methods;
}

// A Switchboard root whose onPress holds `calls`, over a "Hall" lamp and a "Desk" spot lamp.
std::string Board(const char* calls) {
    // The text in `calls` is pasted in unquoted, so it can be JSON of another shape than a list,
    // which the fault cases need. Switchboard is the root's first component, hence the
    // "/components/0/fields/onPress" that starts their expected paths.
    return std::string(R"({"name": "Board", "components": [{"type": "Switchboard", "fields": {"onPress": )") +
           calls + R"(}}], "children": [
             {"name": "Hall", "components": [{"type": "Lamp"}]},
             {"name": "Desk", "components": [{"type": "SpotLamp"}]},
             {"name": "Empty"}]})";
}

class AuthoredEventTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterAuthoredEventTypes();
        Journal().clear();
    }

    // Takes a call list through parsing and instantiation. When the template is refused, the
    // faults are printed with the failed expectation and the result is null, so a test must check
    // the pointer before using it.
    static Switchboard* Build(const char* calls) {
        std::vector<std::string> faults;
        auto tmpl = Template::Parse(nlohmann::json::parse(Board(calls)), "board.json", faults);
        EXPECT_TRUE(tmpl) << ::testing::PrintToString(faults);
        return tmpl ? tmpl->Instantiate<Switchboard>() : nullptr;
    }
};

TEST_F(AuthoredEventTest, CallsRunInOrderWithTheirArgumentsThenTheListeners) {
    Switchboard* board = Build(R"([
        {"target": "Hall", "component": "Lamp", "method": "TurnOn"},
        {"target": "Desk", "component": "SpotLamp", "method": "Label", "argument": "reading"},
        {"target": "Hall", "component": "Lamp", "method": "Level", "argument": 3},
        {"target": "Desk", "component": "SpotLamp", "method": "Dim", "argument": 0.25}])");
    ASSERT_NE(board, nullptr);
    // Added after the authored calls were loaded, and expected last in the journal.
    board->onPress.AddListener([] { Journal().push_back("listener"); });

    board->onPress.Invoke();
    EXPECT_THAT(Journal(), ::testing::ElementsAre("Hall on", "Desk label reading", "Hall level 3",
                                                  "Desk dim 0.25", "listener"));
}

TEST_F(AuthoredEventTest, AGoneTargetIsSkippedAndTheRestStillRuns) {
    Switchboard* board = Build(R"([
        {"target": "Hall", "component": "Lamp", "method": "TurnOn"},
        {"target": "Desk", "component": "SpotLamp", "method": "TurnOn"}])");
    ASSERT_NE(board, nullptr);
    // The event still holds its call to Hall when the object is destroyed. A frame passes before
    // the invoke, which must then skip that call and go on to Desk.
    Object::Destroy(board->transform()->Find("Hall")->gameObject());
    Tick();

    board->onPress.Invoke();
    EXPECT_THAT(Journal(), ::testing::ElementsAre("Desk on"));
}

TEST_F(AuthoredEventTest, AnEmptyListAndARemovedListenerCallNothing) {
    Switchboard* board = Build("[]");
    ASSERT_NE(board, nullptr);
    // The token identifies this one listener; a lambda has no identity of its own to remove it by.
    const auto token = board->onPress.AddListener([] { Journal().push_back("listener"); });
    // True reports that the token matched a listener. With the authored list empty as well, the
    // invoke has nothing to run.
    EXPECT_TRUE(board->onPress.RemoveListener(token));

    board->onPress.Invoke();
    EXPECT_TRUE(Journal().empty());
}

// One faulty call list and the report it must give.
struct CallFault {
    // Serves as both the test's name suffix and the name of its temporary file, so it must be
    // unique and made of letters, digits or underscores.
    const char* name;
    const char* calls;
    // JSON pointer from the root of the file to the faulty value, with list positions counted from
    // zero.
    const char* path;
    // Part of the message that must follow the path.
    const char* what;
};

// Each row breaks one thing in a board that is otherwise valid. UnknownMethod puts a good call
// first, so its path must end in "/1/method": the index is that of the faulty call, not of the
// list's start.
const CallFault kFaults[] = {
    {"NotAList", R"({"target": "Hall"})", "/components/0/fields/onPress", "expected array of calls"},
    {"CallNotObject", R"(["Hall"])", "/components/0/fields/onPress/0", "expected a call"},
    {"UnknownKey", R"([{"target": "Hall", "component": "Lamp", "method": "TurnOn", "delay": 1}])",
     "/components/0/fields/onPress/0/delay", "unknown key of a call"},
    {"MissingMethod", R"([{"target": "Hall", "component": "Lamp"}])", "/components/0/fields/onPress/0/method",
     "expected a non-empty string"},
    {"UnknownTarget", R"([{"target": "Attic", "component": "Lamp", "method": "TurnOn"}])",
     "/components/0/fields/onPress/0/target", "dangling reference 'Attic': 'Board' has no child 'Attic'"},
    {"TargetWithoutTheComponent", R"([{"target": "Empty", "component": "Lamp", "method": "TurnOn"}])",
     "/components/0/fields/onPress/0/target", "the object has no Lamp component"},
    {"UnknownComponentType", R"([{"target": "Hall", "component": "Candle", "method": "TurnOn"}])",
     "/components/0/fields/onPress/0/component", "unknown component type 'Candle'"},
    {"UnknownMethod",
     R"([{"target": "Hall", "component": "Lamp", "method": "TurnOn"},
         {"target": "Hall", "component": "Lamp", "method": "Explode"}])",
     "/components/0/fields/onPress/1/method", "'Lamp' has no method 'Explode'"},
    {"BadArgument", R"([{"target": "Hall", "component": "Lamp", "method": "Level", "argument": [1]}])",
     "/components/0/fields/onPress/0/argument", "expected a string, a number or null"},
};

// Parses faulty files without invoking an event, so the journal is neither read nor cleared here.
class AuthoredEventFaultTest : public testing::HeadlessRuntime,
                               public ::testing::WithParamInterface<CallFault> {
  protected:
    void SetUp() override { RegisterAuthoredEventTypes(); }
};

TEST_P(AuthoredEventFaultTest, NamesFileAndPathAndRejectsTheFile) {
    const CallFault& c = GetParam();
    // A file name per case keeps the cases from overwriting one another's input.
    const auto file = std::filesystem::path(::testing::TempDir()) / (std::string(c.name) + ".json");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is read back.
    std::ofstream(file) << Board(c.calls);

    std::vector<std::string> faults;
    EXPECT_EQ(ReadTemplateFile(file, faults), nullptr);
    // One single entry must have both the "file: path: " prefix and the message text. Further
    // faults in the list are allowed, so a reader that reports more than one problem still passes.
    EXPECT_THAT(faults, ::testing::Contains(
                            ::testing::AllOf(::testing::StartsWith(file.string() + ": " + c.path + ": "),
                                             ::testing::HasSubstr(c.what))))
        << ::testing::PrintToString(faults);
    std::filesystem::remove(file);
}

// Uses the case name in place of a running number, so a failing test tells which fault it covers.
INSTANTIATE_TEST_SUITE_P(Faults, AuthoredEventFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
