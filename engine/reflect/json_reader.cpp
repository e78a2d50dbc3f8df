/*
 * Turns parsed JSON into Values by following the FieldType of the field being read. ReadRecord
 * looks up each key and passes its value to ReadValue, which switches on the kind and recurses for
 * lists and nested records, or hands over to the helpers for colours, rotations, enums, references
 * and calls. Each reader returns false after recording a fault under the path built up by Child,
 * and the object's fault list gathers them all. References and calls go through the RefResolver,
 * while enum, record and method names are checked against their registries, so those registrations
 * must have run before reading starts.
 */
#include "engine/reflect/json_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/methods.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_names.h"

namespace engine {

namespace {

// Past this many, further faults add nothing a reader would act on and only flood the log.
constexpr std::size_t kMaxFaults = 50;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // One pass per pair of digits after the '#': three for 7 characters, four for 9, so without an
    // alpha pair channels[3] keeps its 1. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, 0
    // and alpha 1.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        auto hi = HexDigit(text[1 + 2 * i]);
        auto lo = HexDigit(text[2 + 2 * i]);
        if (!hi || !lo) return std::nullopt;
        channels[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::string JoinNames(const EnumTable& table) {
    std::string out;
    // The separator goes in front of a name only once something has been written, giving "A, B, C"
    // with no trailing comma.
    for (const auto& [name, value] : table.entries) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

JsonReader::JsonReader(std::string source, const RefResolver* refs)
    : source_(std::move(source)), refs_(refs) {}

void JsonReader::Fault(const std::string& path, std::string_view what) {
    // Faults 1 to 50 are stored as they come. The 51st is replaced by the closing notice, which
    // brings the size to 51, and from then on this test drops the rest. The list is never emptied
    // here, so ok() stays false.
    if (faults_.size() > kMaxFaults) return;
    if (faults_.size() == kMaxFaults) {
        faults_.push_back(source_ + ": more faults not shown");
        return;
    }
    faults_.push_back(source_ + ": " + (path.empty() ? "/" : path) + ": " + std::string(what));
}

std::string JsonReader::Child(const std::string& path, std::string_view key) {
    std::string out = path + "/";
    // Escaping character by character keeps the '~' of an inserted escape from being escaped
    // again: the key "a/b~c" becomes the step "/a~1b~0c".
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonReader::Child(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

bool JsonReader::ReadRecord(const nlohmann::json& fields, const TypeInfo& type, const std::string& path,
                            RecordValue& out) {
    if (!fields.is_object()) {
        Fault(path, "expected object of " + type.name + " fields");
        return false;
    }
    // A bad field clears this flag but doesn't end the loop, so the remaining fields are still
    // checked. On a false return, out may therefore hold the fields that did read well.
    bool good = true;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string fieldPath = Child(path, it.key());
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            Fault(fieldPath, "unknown field of " + type.name);
            good = false;
            continue;
        }
        // The value carries a pointer to its FieldInfo, through which the field's writer is found
        // later without another lookup by name.
        FieldValue value{field, {}};
        if (ReadValue(it.value(), field->type, fieldPath, value.value)) {
            out.fields.push_back(std::move(value));
        } else {
            good = false;
        }
    }
    return good;
}

bool JsonReader::ReadValue(const nlohmann::json& json, const FieldType& type, const std::string& path,
                           Value& out) {
    switch (type.kind) {
        case FieldKind::Int: {
            if (!json.is_number_integer()) {
                Fault(path, "expected integer");
                return false;
            }
            // Numbers above the signed 64-bit range are held as unsigned and would turn negative
            // if read as int64, so they are compared as unsigned first. For a field with max 255,
            // 9223372036854775808 is caught here, whereas -1 isn't unsigned and fails the range
            // test against min.
            const bool tooBig =
                json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(type.max);
            const auto value = tooBig ? type.max : json.get<std::int64_t>();
            if (tooBig || value < type.min || value > type.max) {
                Fault(path, "integer out of range [" + std::to_string(type.min) + ", " +
                                std::to_string(type.max) + "]");
                return false;
            }
            out.data = value;
            return true;
        }
        case FieldKind::Float:
            if (!json.is_number()) {
                Fault(path, "expected number");
                return false;
            }
            // Any JSON number is accepted, so 2 is as good as 2.0. It is kept as a double and
            // narrowed only when written to a float member.
            out.data = json.get<double>();
            return true;
        case FieldKind::Bool:
            if (!json.is_boolean()) {
                Fault(path, "expected boolean");
                return false;
            }
            out.data = json.get<bool>();
            return true;
        case FieldKind::String:
            if (!json.is_string()) {
                Fault(path, "expected string");
                return false;
            }
            out.data = json.get<std::string>();
            return true;
        case FieldKind::Enum:
            return ReadEnum(json, type, path, out);
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Vec4: {
            // Every vector size travels as a vec4 whose unused components stay 0; the writer cuts
            // it down to the member's own size.
            const std::size_t n = type.kind == FieldKind::Vec2 ? 2 : type.kind == FieldKind::Vec3 ? 3 : 4;
            glm::vec4 v(0);
            if (!ReadNumbers(json, n, path, v)) return false;
            out.data = v;
            return true;
        }
        case FieldKind::Color:
            return ReadColor(json, path, out);
        case FieldKind::Quat:
            return ReadRotation(json, path, out);
        case FieldKind::List: {
            if (!json.is_array()) {
                Fault(path, "expected array");
                return false;
            }
            std::vector<Value> items(json.size());
            // ReadValue stands to the left of && below, so items after a bad one are still read
            // and report their own faults. The list is stored only if every item was good; an
            // empty array gives an empty list.
            bool good = true;
            for (std::size_t i = 0; i < json.size(); ++i)
                good = ReadValue(json[i], *type.element, Child(path, i), items[i]) && good;
            if (good) out.data = std::move(items);
            return good;
        }
        case FieldKind::Record: {
            // The record type is looked up while reading, not when the field is declared, so a
            // record may be registered after the class that holds it.
            const TypeInfo* record = type.cppType ? TypeRegistry::Find(*type.cppType) : nullptr;
            if (!record) {
                Fault(path, "the field's record type is not registered");
                return false;
            }
            // Read into a local first, so a record with a bad field leaves out untouched.
            RecordValue value;
            if (!ReadRecord(json, *record, path, value)) return false;
            out.data = std::move(value);
            return true;
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ReadReference(json, type, path, out);
        case FieldKind::Calls:
            return ReadCalls(json, path, out);
        case FieldKind::Asset:
            // Null is stored as a string too, since the writer of an asset field assigns only when
            // it finds one.
            if (json.is_null()) {
                out.data = std::string();
                return true;
            }
            if (!json.is_string()) {
                Fault(path, std::string("expected ") + AssetKindName(type.asset) + " (string or null)");
                return false;
            }
            out.data = json.get<std::string>();
            return true;
    }
    // Reached only by a kind with no case above, as every case returns.
    Fault(path, "unsupported field kind");
    return false;
}

bool JsonReader::ReadNumbers(const nlohmann::json& json, std::size_t count, const std::string& path,
                             glm::vec4& out) {
    // The length must match exactly. Only the first count components of out are written, so the
    // caller's initial values survive in the rest, and a failure part of the way through leaves
    // the earlier ones changed.
    if (!json.is_array() || json.size() != count) {
        Fault(path, "expected array of " + std::to_string(count) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) {
            Fault(Child(path, i), "expected number");
            return false;
        }
        out[static_cast<glm::length_t>(i)] = json[i].get<float>();
    }
    return true;
}

bool JsonReader::ReadColor(const nlohmann::json& json, const std::string& path, Value& out) {
    if (json.is_string()) {
        // A string that doesn't parse falls through to the general colour fault at the end, as
        // does any other JSON type.
        if (auto color = ParseHexColor(json.get<std::string>())) {
            out.data = *color;
            return true;
        }
    } else if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Alpha starts at 1, so [r, g, b] reads as opaque. Numbers are taken as they are, with no
        // clamping to 0..1.
        glm::vec4 c(0, 0, 0, 1);
        // ReadNumbers has already reported the bad element, so returning here avoids a second
        // fault for the same colour.
        if (!ReadNumbers(json, json.size(), path, c)) return false;
        out.data = c;
        return true;
    }
    Fault(path, "expected colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\")");
    return false;
}

bool JsonReader::ReadRotation(const nlohmann::json& json, const std::string& path, Value& out) {
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        Fault(path, "expected rotation ([x, y, z] euler degrees or [x, y, z, w] quaternion)");
        return false;
    }
    glm::vec4 v(0);
    if (!ReadNumbers(json, json.size(), path, v)) return false;
    if (json.size() == 3) {
        out.data = Transform::EulerToQuat(glm::vec3(v));
        return true;
    }
    // The glm constructor takes w first, while the JSON has it last: [0, 0, 0, 1] is the identity
    // rotation.
    const glm::quat q(v.w, v.x, v.y, v.z);
    // Written as a negated comparison so that a NaN length is refused as well; isfinite then
    // catches an infinite one. Either would spoil the normalisation below, which turns [0, 0, 0,
    // 2] into the identity.
    if (!(glm::length(q) > 1e-6f) || !std::isfinite(glm::length(q))) {
        Fault(path, "quaternion of zero length");
        return false;
    }
    out.data = glm::normalize(q);
    return true;
}

bool JsonReader::ReadEnum(const nlohmann::json& json, const FieldType& type, const std::string& path,
                          Value& out) {
    const EnumTable* table = type.cppType ? detail::FindEnumTable(*type.cppType) : nullptr;
    if (!table) {
        Fault(path, "the field's enum type has no registered names");
        return false;
    }
    if (!json.is_string()) {
        Fault(path, "expected name of " + table->typeName + " (one of " + JoinNames(*table) + ")");
        return false;
    }
    // The lookup is an exact, case-sensitive match. The number behind the name is stored as int64,
    // and the writer casts it to the enum.
    auto value = table->ValueOf(json.get<std::string>());
    if (!value) {
        Fault(path, "'" + json.get<std::string>() + "' is not a name of " + table->typeName + " (one of " +
                        JoinNames(*table) + ")");
        return false;
    }
    out.data = *value;
    return true;
}

bool JsonReader::ReadReference(const nlohmann::json& json, const FieldType& type, const std::string& path,
                               Value& out) {
    // Tested before the resolver is needed, so a null reference is valid even in a document
    // without objects.
    if (json.is_null()) {
        out.data = RefTarget{};
        return true;
    }
    if (!json.is_string()) {
        Fault(path, "expected reference path (string or null)");
        return false;
    }
    if (!refs_) {
        Fault(path, "references need objects to point at; this document has none");
        return false;
    }
    // Resolve fills this in when it finds no target, and the text becomes the fault reported at
    // this path.
    std::string error;
    auto target = refs_->Resolve(json.get<std::string>(), type, error);
    if (!target) {
        Fault(path, error);
        return false;
    }
    out.data = *target;
    return true;
}

}  // namespace engine

namespace engine {

bool JsonReader::ReadCalls(const nlohmann::json& json, const std::string& path, Value& out) {
    if (!json.is_array()) {
        Fault(path, "expected array of calls");
        return false;
    }
    // Sized up front so that each call is read straight into its own slot; as with lists, one bad
    // call withholds the whole array but not the checking of the others.
    std::vector<Value> calls(json.size());
    bool good = true;
    for (std::size_t i = 0; i < json.size(); ++i) good = ReadCall(json[i], Child(path, i), calls[i]) && good;
    if (good) out.data = std::move(calls);
    return good;
}

// A call is read into (target, method, argument).
bool JsonReader::ReadCall(const nlohmann::json& json, const std::string& path, Value& out) {
    if (!json.is_object()) {
        Fault(path, "expected a call: {\"target\", \"component\", \"method\", \"argument\"}");
        return false;
    }
    bool good = true;
    for (const auto& item : json.items())
        if (item.key() != "target" && item.key() != "component" && item.key() != "method" &&
            item.key() != "argument") {
            Fault(Child(path, item.key()), "unknown key of a call (target, component, method, argument)");
            good = false;
        }
    // Fetches a required key. A missing, non-string or empty value is reported under that key and
    // clears good, but the lambda still returns, so one pass reports all three keys.
    auto text = [&](const char* key) -> std::string {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
            Fault(Child(path, key), "expected a non-empty string");
            good = false;
            return {};
        }
        return it->get<std::string>();
    };
    const std::string target = text("target");
    const std::string component = text("component");
    const std::string method = text("method");
    // Stays a default Value when the key is absent or null.
    Value argument;
    if (const auto it = json.find("argument"); it != json.end()) {
        if (it->is_string()) {
            argument.data = it->get<std::string>();
        } else if (it->is_number_integer()) {
            // Must come before the is_number test, which is true for integers too: 3 is kept as an
            // int64 and 3.0 as a double.
            argument.data = it->get<std::int64_t>();
        } else if (it->is_number()) {
            argument.data = it->get<double>();
        } else if (!it->is_null()) {
            Fault(Child(path, "argument"), "expected a string, a number or null");
            good = false;
        }
    }
    // Stops before the lookups, which would otherwise add misleading faults about names that were
    // never given.
    if (!good) return false;

    const TypeInfo* type = TypeRegistry::Find(component);
    if (!type || !type->isComponent) {
        Fault(Child(path, "component"), "unknown component type '" + component + "'");
        return false;
    }
    if (!refs_) {
        Fault(Child(path, "target"), "references need objects to point at; this document has none");
        return false;
    }
    // A call has no declared field to take a type from, so a component reference type is built for
    // the resolver out of the component named in the call.
    FieldType refType;
    refType.kind = FieldKind::ComponentRef;
    refType.cppType = type->type;
    refType.accepts = [](const TypeInfo& candidate) { return candidate.isComponent; };
    std::string error;
    // Target and component are joined into one reference path: "Door" and "Opener" are resolved as
    // "Door:Opener".
    const auto resolved = refs_->Resolve(target + ":" + component, refType, error);
    if (!resolved) {
        Fault(Child(path, "target"), error);
        return false;
    }
    // Checking the method now reports a misspelt name with its place in the document, instead of
    // leaving it until the call is made.
    if (!MethodTable::HasForClass(type->type, type->throwAsPointer, method)) {
        Fault(Child(path, "method"), "'" + component + "' has no method '" + method + "'");
        return false;
    }
    // The order matters, as the three are told apart by position. The component's name isn't
    // stored, because the resolved target already stands for that component.
    out.data = std::vector<Value>{Value{*resolved}, Value{method}, std::move(argument)};
    return true;
}

}  // namespace engine
