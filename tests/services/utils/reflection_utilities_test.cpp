/*
 * Checks reading, writing and printing an object's members by name. A type describes itself in a
 * static Reflect function, and the field infos made from it work on whichever instance is passed
 * to them.
 */
#include "services/utils/reflection_utilities.h"

#include <gtest/gtest.h>

#include <string>

namespace game::services {
namespace {

struct NetworkValues {
    float Facebook = -1;
    int Count = 3;
    std::string Label = "int";
    bool Enabled = true;
    double Total() const { return Facebook * Count; }

    // The order given here is the order of GetFields and of the printed list, and the tests index
    // by it: Facebook is 0 and Enabled is 3. Total is computed, so it is listed as a property with
    // a getter and does not appear among the fields.
    static TypeInfo<NetworkValues> Reflect() {
        return {"NetworkValues",
                {{"Facebook", &NetworkValues::Facebook},
                 {"Count", &NetworkValues::Count},
                 {"Label", &NetworkValues::Label},
                 {"Enabled", &NetworkValues::Enabled}},
                {{"Total", [](const NetworkValues& v) { return FieldValue(v.Total()); }}}};
    }
};

TEST(ReflectionUtilitiesTest, FieldsAreFoundByNameAndWrittenThroughTheirInfo) {
    NetworkValues values;
    // As the eCPM values are filled: match a stored number to the field of that name.
    for (const auto& field : ReflectionUtilities::GetFields(values)) {
        if (field.Name() == "Facebook") {
            // The value is a double and the field a float, so the write also converts: 2.5 * 0.001
            // is stored as 0.0025f.
            EXPECT_TRUE(field.SetValue(values, 2.5 * 0.001));
        }
    }
    EXPECT_FLOAT_EQ(values.Facebook, 0.0025f);
    EXPECT_EQ(std::get<float>(ReflectionUtilities::GetFields(values)[0].GetValue(values)), values.Facebook);
}

// Conversion between number types drops the fraction, so 7.9 becomes 7. Text is not parsed into a
// number, a number is not turned into text, and a bool takes only a bool, not 0. A refused write
// returns false and leaves the field as it was.
TEST(ReflectionUtilitiesTest, SetValueConvertsNumbersButRefusesOtherKinds) {
    NetworkValues values;
    const auto fields = ReflectionUtilities::GetFields(values);
    const auto& facebook = fields[0];
    const auto& count = fields[1];
    const auto& label = fields[2];
    const auto& enabled = fields[3];
    EXPECT_TRUE(count.SetValue(values, 7.9f));
    EXPECT_EQ(values.Count, 7);
    EXPECT_FALSE(facebook.SetValue(values, std::string("0.5")));
    EXPECT_FALSE(label.SetValue(values, 1));
    EXPECT_FALSE(enabled.SetValue(values, 0));
    EXPECT_FLOAT_EQ(values.Facebook, -1);
    EXPECT_EQ(values.Label, "int");
    EXPECT_TRUE(enabled.SetValue(values, false));
    EXPECT_FALSE(values.Enabled);
}

// Total is worked out from the current values, 0.5 * 3 = 1.5, and is printed after the fields.
TEST(ReflectionUtilitiesTest, LogAllFieldsListsFieldsThenProperties) {
    NetworkValues values;
    values.Facebook = 0.5f;
    EXPECT_EQ(ReflectionUtilities::LogAllFields(values),
              "\n+NetworkValues :\n"
              "|-Facebook : 0.5 \n"
              "|-Count : 3 \n"
              "|-Label : int \n"
              "|-Enabled : true \n"
              "|-Total : 1.5 \n");
}

}  // namespace
}  // namespace game::services
