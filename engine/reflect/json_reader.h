#pragma once
// Reads authored JSON into checked values of reflected fields. Every fault is reported as
// "<file>: <JSON path>: <what>", and reading goes on past a fault so that one pass names all of a
// file's faults; the caller rejects the file when any was found.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_registry.h"

namespace engine {

// Resolves reference paths against the objects of the document being read.
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    // The target of `path` for a field of `type`; nullopt with `error` set when there is none.
    virtual std::optional<RefTarget> Resolve(std::string_view path, const FieldType& type,
                                             std::string& error) const = 0;
};

class JsonReader {
  public:
    // `refs` may be null for documents without objects (data assets): references are then faults.
    explicit JsonReader(std::string source, const RefResolver* refs = nullptr);

    bool ReadValue(const nlohmann::json& json, const FieldType& type, const std::string& path, Value& out);
    // `fields` is an object of field name -> value; unknown names are faults.
    bool ReadRecord(const nlohmann::json& fields, const TypeInfo& type, const std::string& path,
                    RecordValue& out);

    void Fault(const std::string& path, std::string_view what);
    bool ok() const { return faults_.empty(); }
    const std::vector<std::string>& faults() const { return faults_; }
    const std::string& source() const { return source_; }
    void SetResolver(const RefResolver* refs) { refs_ = refs; }

    // JSON pointer steps ("/fields/speed", "/children/0"), with '~' and '/' in keys escaped.
    static std::string Child(const std::string& path, std::string_view key);
    static std::string Child(const std::string& path, std::size_t index);

  private:
    bool ReadNumbers(const nlohmann::json& json, std::size_t count, const std::string& path, glm::vec4& out);
    bool ReadColor(const nlohmann::json& json, const std::string& path, Value& out);
    bool ReadRotation(const nlohmann::json& json, const std::string& path, Value& out);
    bool ReadEnum(const nlohmann::json& json, const FieldType& type, const std::string& path, Value& out);
    bool ReadReference(const nlohmann::json& json, const FieldType& type, const std::string& path,
                       Value& out);
    bool ReadCalls(const nlohmann::json& json, const std::string& path, Value& out);
    bool ReadCall(const nlohmann::json& json, const std::string& path, Value& out);

    std::string source_;
    const RefResolver* refs_;
    std::vector<std::string> faults_;
};

}  // namespace engine
