#pragma once
// One ordered list of everything the game sends to the outside SDKs (analytics events, user
// properties, attribution events, ad requests, review requests), on the current runtime. Tests query
// it; a run writes it as JSON lines, one record a line, so a person can read what the game did.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "sdk/parameters.h"

namespace sdk {

struct Record {
    std::uint64_t seq = 0;
    std::int64_t frame = 0;
    double time = 0;   // unscaled seconds since start, rounded to milliseconds
    std::string sdk;   // which stand-in received it
    std::string call;  // the operation
    std::string name;  // what was sent: event name, property name, placement...
    Parameters params;

    nlohmann::ordered_json ToJson() const;
};

class Recorder {
  public:
    // The current runtime's recorder.
    static Recorder& Current();

    const Record& Add(std::string_view sdk, std::string_view call, std::string_view name,
                      Parameters params = {});

    // The records kept: all of them, unless a program has forgotten those it has written out.
    const std::vector<Record>& Records() const { return _records; }
    // Kept records matching every non-empty filter, in order.
    std::vector<Record> Find(std::string_view sdk, std::string_view call = {},
                             std::string_view name = {}) const;
    // Every record added that matches the filters, forgotten ones included.
    std::size_t Count(std::string_view sdk, std::string_view call = {}, std::string_view name = {}) const;
    // Drops the kept records (a program calls it once it has written them to its file), so a long
    // session does not hold all it ever sent; Count still counts them.
    void ForgetRecords();

    std::string ToJsonLines() const;
    // False (with an error logged) when the file cannot be written.
    bool WriteJsonLines(const std::filesystem::path& path) const;

  private:
    std::vector<Record> _records;
    // How many forgotten records each (sdk, call, name) had.
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> _forgotten;
    std::uint64_t _nextSeq = 1;
};

}  // namespace sdk
