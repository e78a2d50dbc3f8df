// Every fault of a template file is reported as "<file>: <JSON path>: <what>" and rejects the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "tests/engine/assets/test_types.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// One broken document and the fault it has to produce. `name` doubles as test name and file name,
// so it must be unique and hold only letters, digits and underscores. `what` is matched as a part
// of the message, so a case can quote just the telling words.
struct FaultCase {
    const char* name;
    std::string document;
    const char* path;  // JSON path of the fault; empty for faults of the whole file
    const char* what;
};

// A Probe root with `fields`, and a child "Panel" (with "Button") for references to point at.
std::string WithProbe(const char* fields) {
    // `fields` is pasted in as raw JSON text, so a caller passes a whole object with its braces.
    // The Probe is component 0 of the root, which puts a fault in its field "speed" at
    // /components/0/fields/speed.
    return std::string(R"({"name": "Root", "components": [{"type": "Probe", "fields": )") + fields +
           R"(}], "children": [{"name": "Panel", "children": [{"name": "Button"}]}]})";
}

// A missing key is reported at the object that lacks it (/children/0), an unknown key at the key
// itself (/colour). 3000000000 is a proper integer but above 2147483647, the largest 32-bit int,
// so it must fail on range and not on type. A list that holds just null counts as empty for the
// gauge rule, and gauge B, which leaves out "tanks", fails beside a valid gauge A.
const FaultCase kCases[] = {
    {"MalformedJson", R"({"name": "Root", )", "", "malformed JSON"},
    {"RootNotObject", R"([1, 2])", "/", "expected object"},
    {"MissingName", R"({"name": "Root", "children": [{"active": true}]})", "/children/0",
     "missing required key 'name'"},
    {"NameNotString", R"({"name": 7})", "/name", "expected string"},
    {"MissingComponentType", R"({"name": "Root", "components": [{"fields": {}}]})", "/components/0",
     "missing required key 'type'"},
    {"UnknownComponentType", R"({"name": "Root", "components": [{"type": "Probe"}, {"type": "Nope"}]})",
     "/components/1/type", "unknown component type 'Nope'"},
    {"RecordAsComponent", R"({"name": "Root", "components": [{"type": "Stage"}]})", "/components/0/type",
     "'Stage' is a record type, not a component"},
    {"AbstractComponent", R"({"name": "Root", "components": [{"type": "Gauge"}]})", "/components/0/type",
     "cannot be added"},
    {"UnknownObjectKey", R"({"name": "Root", "colour": "red"})", "/colour", "unknown key of an object"},
    {"UnknownField", WithProbe(R"({"sped": 1})"), "/components/0/fields/sped", "unknown field of Probe"},
    {"ExpectedNumber", WithProbe(R"({"speed": "fast"})"), "/components/0/fields/speed", "expected number"},
    {"ExpectedInteger", WithProbe(R"({"count": 1.5})"), "/components/0/fields/count", "expected integer"},
    {"IntegerOutOfRange", WithProbe(R"({"count": 3000000000})"), "/components/0/fields/count",
     "out of range"},
    {"ExpectedBoolean", WithProbe(R"({"flag": 1})"), "/components/0/fields/flag", "expected boolean"},
    {"UnknownEnumName", WithProbe(R"({"mood": "Sleepy"})"), "/components/0/fields/mood",
     "'Sleepy' is not a name of Mood (one of Calm, Angry, Crazy)"},
    {"VectorSize", WithProbe(R"({"direction": [1, 2]})"), "/components/0/fields/direction",
     "expected array of 3 numbers"},
    {"BadColour", WithProbe(R"({"tint": "#12"})"), "/components/0/fields/tint", "expected colour"},
    {"ZeroQuaternion", WithProbe(R"({"turn": [0, 0, 0, 0]})"), "/components/0/fields/turn", "zero length"},
    {"NestedListElement", WithProbe(R"({"stages": [{"text": "a"}, {"points": "x"}]})"),
     "/components/0/fields/stages/1/points", "expected integer"},
    {"DanglingReference", WithProbe(R"({"target": "Panel/Nope"})"), "/components/0/fields/target",
     "dangling reference 'Panel/Nope': 'Panel' has no child 'Nope'"},
    {"DanglingInRecord", WithProbe(R"({"stage": {"marker": "Gone"}})"), "/components/0/fields/stage/marker",
     "dangling reference 'Gone'"},
    {"MissingComponentOnTarget", WithProbe(R"({"peer": "Panel/Button"})"), "/components/0/fields/peer",
     "dangling reference 'Panel/Button': the object has no Probe component"},
    {"ComponentOfWrongType", WithProbe(R"({"peer": "Panel:Transform"})"), "/components/0/fields/peer",
     "'Panel:Transform' is a Transform, which a reference to Probe cannot hold"},
    {"ComponentPathForObjectField", WithProbe(R"({"target": "Panel:Transform"})"),
     "/components/0/fields/target", "names a component; this field holds an object"},
    {"ReferenceNotString", WithProbe(R"({"target": 4})"), "/components/0/fields/target",
     "expected reference path"},
    {"AssetNotString", WithProbe(R"({"next": ["a"]})"), "/components/0/fields/next",
     "expected catalogue address (string or null)"},
    {"EnabledOnPlainComponent",
     R"({"name": "Root", "components": [{"type": "Transform", "enabled": false}]})", "/components/0/enabled",
     "has no enabled flag"},
    {"PlacementField", R"({"name": "Root", "transform": {"position": [1, 2, "3"]}})", "/transform/position/2",
     "expected number"},
    {"LayerOutOfRange", R"({"name": "Root", "layer": 32})", "/layer", "layer out of range [0, 31]"},
    {"TwoTransforms", R"({"name": "Root", "components": [{"type": "Anchor"}, {"type": "Transform"}]})",
     "/components/1/type", "an object has one transform: 'Transform' after 'Anchor'"},
    {"ChildNotObject", R"({"name": "Root", "children": [3]})", "/children/0", "expected object"},
    // Content rules judge a component as a whole, through the components it references.
    {"RuleOnAList",
     R"({"name": "Root", "components": [{"type": "GaugePanel", "fields": {"gauges": [null]}}]})",
     "/components/0/fields/gauges", "a panel shows at least one gauge"},
    {"RuleOnAReferencedComponent",
     R"({"name": "Root", "components": [{"type": "GaugePanel", "fields": {"gauges": ["A", "B"]}}],
         "children": [{"name": "A", "components": [{"type": "FuelGauge", "fields": {"tanks": 2}}]},
                      {"name": "B", "components": [{"type": "FuelGauge"}]}]})",
     "/components/0/fields/gauges", "a gauge without a tank"},
};

class TemplateFaultTest : public testing::HeadlessRuntime, public ::testing::WithParamInterface<FaultCase> {
  protected:
    // Without the registration "Probe" and the other test types would be unknown, and cases would
    // fail at the component type before reaching the fault they are about. This runs before each
    // case, so registering has to work many times in one process.
    void SetUp() override { testing::RegisterTestTypes(); }
};

TEST_P(TemplateFaultTest, NamesFileAndPathAndRejectsTheFile) {
    const FaultCase& c = GetParam();
    // The case name keeps the files of different cases apart in the shared temporary directory.
    const auto file = std::filesystem::path(::testing::TempDir()) / (std::string(c.name) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(file) << c.document;

    std::vector<std::string> faults;
    // A null result is the rejection of the whole file; the reasons arrive separately in `faults`.
    EXPECT_EQ(ReadTemplateFile(file, faults), nullptr);
    ASSERT_FALSE(faults.empty());
    // A fault of the whole file has no path part: "MalformedJson.json: " against
    // "MissingName.json: /children/0: ", each after the directory. The closing ": " makes the path
    // match exactly, so a fault at /children/0/name does not pass for one at /children/0.
    const std::string prefix = file.string() + ": " + (*c.path ? std::string(c.path) + ": " : "");
    // One and the same entry must carry both the prefix and the text; a right path in one fault
    // and the right words in another do not count. Further faults for the same document are
    // accepted here.
    EXPECT_THAT(faults, ::testing::Contains(
                            ::testing::AllOf(::testing::StartsWith(prefix), ::testing::HasSubstr(c.what))))
        << ::testing::PrintToString(faults);
    std::filesystem::remove(file);
}

// The generator replaces the index in the test name with the case name, so a failure shows up as
// ".../ZeroQuaternion" and can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Faults, TemplateFaultTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the two rule cases above: one gauge with one tank is the least
// CheckGaugePanel accepts, since the list is not empty and 1 is not below 1.
TEST(TemplateFaults, AComponentThatKeepsItsRulesLoads) {
    testing::RegisterTestTypes();
    Runtime runtime;
    std::vector<std::string> faults;
    // Parse takes a document already in memory; "x.json" is just the label that faults would start
    // with.
    auto tmpl = Template::Parse(nlohmann::json::parse(R"({"name": "Root",
        "components": [{"type": "GaugePanel", "fields": {"gauges": ["A"]}}],
        "children": [{"name": "A", "components": [{"type": "FuelGauge", "fields": {"tanks": 1}}]}]})"),
                                "x.json", faults);
    EXPECT_NE(tmpl, nullptr) << ::testing::PrintToString(faults);
}

// The faults are of two kinds, wrong value types and a reference with no object behind it. Finding
// the first kind must not keep the references from being checked.
TEST(TemplateFaults, EveryFaultOfAFileIsReportedInOnePass) {
    testing::RegisterTestTypes();
    Runtime runtime;
    std::vector<std::string> faults;
    auto tmpl =
        Template::Parse(nlohmann::json::parse(WithProbe(R"({"speed": "x", "count": "y", "target": "Nope"})")),
                        "x.json", faults);
    EXPECT_EQ(tmpl, nullptr);
    // The matcher wants exactly these three entries in any order, so a fault that is reported
    // twice or sets off a follow-up fault fails the test.
    EXPECT_THAT(faults, ::testing::UnorderedElementsAre(
                            ::testing::StartsWith("x.json: /components/0/fields/speed"),
                            ::testing::StartsWith("x.json: /components/0/fields/count"),
                            ::testing::StartsWith("x.json: /components/0/fields/target")));
}

}  // namespace
}  // namespace engine
