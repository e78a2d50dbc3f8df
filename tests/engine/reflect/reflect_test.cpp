/*
 * Exercises the type registry and the JSON reader that depends on it. The fixture describes small
 * records and components through Reflect; the tests then look at the resulting TypeInfo and
 * FieldType data, or feed JSON through JsonReader. Reading and applying are separate stages:
 * ReadRecord checks the document against the type and fills a RecordValue, and an object changes
 * only when each field's write function is called. Registration mistakes go to the log, while
 * document mistakes collect in the reader's faults.
 */
#include "engine/reflect/reflect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/reflect/json_reader.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class Knob : public Behaviour {};
class BigKnob : public Knob {};
class Lamp : public Behaviour {};

// A record whose `volume` is set through a setter that clamps, as a property should be.
struct Mixer {
    void SetVolume(int v) {
        volume = v > 10 ? 10 : v;
        ++sets;
    }
    int volume = 0;
    // Counts setter calls, so a test can tell a write that went through SetVolume from one that
    // stored into volume directly.
    int sets = 0;
};

// Money a content author types: a single prize and a list of slice prizes, both limited.
struct Prizes {
    int prize = 0;
    std::vector<int> slices;
};

struct Kinds {
    unsigned char small = 0;
    double ratio = 0;
    std::vector<std::vector<int>> grid;
    Ref<GameObject> object;
    Ref<Knob> knob;
    SpriteName sprite;
    Mixer mixer;
};

class ReflectTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        Reflect<Mixer>("Mixer").Property("volume", &Mixer::SetVolume);
        // Kinds refers to Knob, yet is registered before it, so Ref must not need Knob's TypeInfo
        // at this point; it is looked up by the tests later.
        Reflect<Kinds>("Kinds")
            .Field("small", &Kinds::small)
            .Field("ratio", &Kinds::ratio)
            .Field("grid", &Kinds::grid)
            .Ref("object", &Kinds::object)
            .Ref("knob", &Kinds::knob)
            .Field("sprite", &Kinds::sprite)
            .Field("mixer", &Kinds::mixer);
        Reflect<Prizes>("Prizes")
            .Field("prize", &Prizes::prize, 0, 1000)
            .Field("slices", &Prizes::slices, 0, 1000);
        Reflect<Knob>("Knob");
        Reflect<BigKnob>("BigKnob");
        Reflect<Lamp>("Lamp");
    }
    // Dereferences both lookups unchecked, so the name must be one that SetUp registered on Kinds.
    static const FieldType& TypeOfField(const char* name) {
        return TypeRegistry::Of<Kinds>()->FindField(name)->type;
    }
};

TEST_F(ReflectTest, KernelTypesCarryPlacementAndObjectSettings) {
    const TypeInfo* transform = TypeRegistry::Find("Transform");
    ASSERT_TRUE(transform);
    EXPECT_TRUE(transform->isComponent && transform->isTransform && transform->addTo);
    for (const char* field : {"position", "rotation", "scale"})
        EXPECT_TRUE(transform->FindField(field)) << field;
    EXPECT_EQ(transform->FindField("rotation")->type.kind, FieldKind::Quat);
    const TypeInfo* gameObject = TypeRegistry::Of<GameObject>();
    ASSERT_TRUE(gameObject);
    for (const char* field : {"name", "active", "layer", "tag"})
        EXPECT_TRUE(gameObject->FindField(field)) << field;
}

TEST_F(ReflectTest, MemberTypesDecideTheFieldKinds) {
    EXPECT_EQ(TypeOfField("small").kind, FieldKind::Int);
    // No range was passed for this field, so 0 to 255 comes from the member type, unsigned char.
    EXPECT_EQ(TypeOfField("small").min, 0);
    EXPECT_EQ(TypeOfField("small").max, 255);
    EXPECT_EQ(TypeOfField("ratio").kind, FieldKind::Float);
    EXPECT_EQ(TypeOfField("grid").kind, FieldKind::List);
    EXPECT_EQ(TypeOfField("grid").element->kind, FieldKind::List);
    EXPECT_EQ(TypeOfField("grid").element->element->kind, FieldKind::Int);
    EXPECT_EQ(TypeOfField("object").kind, FieldKind::ObjectRef);
    EXPECT_EQ(TypeOfField("sprite").kind, FieldKind::Asset);
    EXPECT_EQ(TypeOfField("sprite").asset, AssetKind::Sprite);
    EXPECT_EQ(TypeOfField("mixer").kind, FieldKind::Record);
    EXPECT_TRUE(TypeRegistry::Of<Kinds>()->makeRecord);
    EXPECT_FALSE(TypeRegistry::Of<Kinds>()->isComponent);

    // A component reference accepts the declared type and types derived from it. Lamp is a
    // component but only a sibling of Knob, and Mixer is a plain record, so both are turned down.
    const FieldType& knob = TypeOfField("knob");
    EXPECT_EQ(knob.kind, FieldKind::ComponentRef);
    EXPECT_TRUE(knob.accepts(*TypeRegistry::Of<Knob>()));
    EXPECT_TRUE(knob.accepts(*TypeRegistry::Of<BigKnob>()));
    EXPECT_FALSE(knob.accepts(*TypeRegistry::Of<Lamp>()));
    EXPECT_FALSE(knob.accepts(*TypeRegistry::Of<Mixer>()));
}

TEST_F(ReflectTest, RegisteringAgainChangesNothing) {
    // The builder of a repeated registration still takes chained calls but drops them: the new
    // field `sets` is not added, so Mixer keeps the single field from SetUp, and nothing is
    // logged.
    Reflect<Mixer>("Mixer").Property("volume", &Mixer::SetVolume).Field("sets", &Mixer::sets);
    EXPECT_EQ(TypeRegistry::Of<Mixer>()->fields.size(), 1u);
    EXPECT_EQ(log().Count(LogType::Error), 0u);
    EXPECT_EQ(TypeRegistry::Find("Mixer"), TypeRegistry::Of<Mixer>());
}

TEST_F(ReflectTest, ClashingNamesAndFieldsAreLoggedAndIgnored) {
    struct Other {};
    // A refused registration yields a builder whose info() is null. Both directions are refused: a
    // second type under a taken name here, and a second name for a registered type below.
    EXPECT_EQ(Reflect<Other>("Mixer").info(), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "another type is already registered as 'Mixer'"));
    EXPECT_EQ(Reflect<Mixer>("Blender").info(), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "'Blender' is already registered as 'Mixer'"));

    struct Twice {
        int a = 0;
        int b = 0;
    };
    // The first declaration of a field name is kept and the second is dropped, even though it
    // points at another member.
    Reflect<Twice>("Twice").Field("a", &Twice::a).Field("a", &Twice::b);
    EXPECT_TRUE(log().Contains(LogType::Error, "Twice declares the field 'a' twice"));
    EXPECT_EQ(TypeRegistry::Of<Twice>()->fields.size(), 1u);
}

TEST_F(ReflectTest, PropertiesAreSetThroughTheirSetters) {
    JsonReader reader("mixer.json");
    RecordValue value;
    ASSERT_TRUE(
        reader.ReadRecord(nlohmann::json::parse(R"({"volume": 42})"), *TypeRegistry::Of<Mixer>(), "", value));
    Mixer mixer;
    // The record still holds 42 at this point; the clamp to 10 happens inside SetVolume when the
    // field is written. One call for one JSON key leaves sets at 1.
    for (const FieldValue& f : value.fields) f.field->write(&mixer, f.value, WriteContext{});
    EXPECT_EQ(mixer.volume, 10);
    EXPECT_EQ(mixer.sets, 1);
}

TEST_F(ReflectTest, ReferencesNeedADocumentWithObjects) {
    JsonReader reader("data.json");
    RecordValue value;
    // Only the named object is a fault. The null knob points at nothing, so it needs no objects to
    // resolve against and adds no second entry to the faults.
    EXPECT_FALSE(reader.ReadRecord(nlohmann::json::parse(R"({"object": "Panel", "knob": null})"),
                                   *TypeRegistry::Of<Kinds>(), "/fields", value));
    EXPECT_THAT(reader.faults(),
                ::testing::ElementsAre("data.json: /fields/object: references need objects to point "
                                       "at; this document has none"));
}

TEST_F(ReflectTest, RangedIntegersOutsideTheirRangeAreRefusedWithTheirPath) {
    struct Case {
        const char* json;
        const char* fault;  // empty when the record is read
    };
    // The limits apply to the int itself and to each element of the list, with both ends included:
    // 0 and 1000 pass, -1 and 1001 do not. A bad element adds its zero-based index to the path, so
    // -20 in [50, -20] is reported at /slices/1. The last row doesn't fit in 32 bits and must give
    // the same range message.
    const Case cases[] = {
        {R"({"prize": 0, "slices": [1000, 5]})", ""},
        {R"({"prize": -1})", "prizes.json: /fields/prize: integer out of range [0, 1000]"},
        {R"({"prize": 1001})", "prizes.json: /fields/prize: integer out of range [0, 1000]"},
        {R"({"slices": [50, -20]})", "prizes.json: /fields/slices/1: integer out of range [0, 1000]"},
        {R"({"slices": [99999999999]})", "prizes.json: /fields/slices/0: integer out of range [0, 1000]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh reader for each row keeps the faults of one row out of the next, which
        // ElementsAre would reject as extra entries.
        JsonReader reader("prizes.json");
        RecordValue value;
        const bool read =
            reader.ReadRecord(nlohmann::json::parse(c.json), *TypeRegistry::Of<Prizes>(), "/fields", value);
        EXPECT_EQ(read, *c.fault == '\0');
        if (*c.fault) {
            EXPECT_THAT(reader.faults(), ::testing::ElementsAre(c.fault));
        }
    }
}

}  // namespace
}  // namespace engine
