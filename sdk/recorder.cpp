/*
 * Numbers and timestamps each SDK call as it is added, then answers queries from the list of kept
 * records. ForgetRecords trades those records for tallies: Count adds both together, while Find
 * and the JSON output see only what is still kept. Records must therefore be written out before
 * they are forgotten.
 */
#include "sdk/recorder.h"

#include <cmath>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace sdk {

nlohmann::ordered_json Record::ToJson() const {
    nlohmann::ordered_json out;
    out["seq"] = seq;
    out["frame"] = frame;
    out["time"] = time;
    out["sdk"] = sdk;
    out["call"] = call;
    out["name"] = name;
    out["params"] = params.ToJson();
    return out;
}

Recorder& Recorder::Current() {
    return engine::StaticState<Recorder>();
}

const Record& Recorder::Add(std::string_view sdk, std::string_view call, std::string_view name,
                            Parameters params) {
    const engine::TimeState& time = engine::Runtime::Current().time();
    Record record;
    record.seq = _nextSeq++;
    record.frame = time.frameCount;
    // Scaling by 1000 around the rounding keeps three decimals: 1.23456 becomes 1234.56, then
    // 1235, then 1.235.
    record.time = std::round(time.unscaledTime * 1000.0) / 1000.0;
    record.sdk = sdk;
    record.call = call;
    record.name = name;
    record.params = std::move(params);
    _records.push_back(std::move(record));
    // The reference points into the vector, so it holds only until the next Add or ForgetRecords.
    return _records.back();
}

std::vector<Record> Recorder::Find(std::string_view sdk, std::string_view call, std::string_view name) const {
    std::vector<Record> out;
    for (const Record& r : _records)
        if ((sdk.empty() || r.sdk == sdk) && (call.empty() || r.call == call) &&
            (name.empty() || r.name == name))
            out.push_back(r);
    return out;
}

std::size_t Recorder::Count(std::string_view sdk, std::string_view call, std::string_view name) const {
    auto matches = [&](const std::string& s, const std::string& c, const std::string& n) {
        return (sdk.empty() || s == sdk) && (call.empty() || c == call) && (name.empty() || n == name);
    };
    std::size_t count = 0;
    for (const Record& r : _records)
        if (matches(r.sdk, r.call, r.name)) ++count;
    // Forgotten records exist only as tallies, so each adds its whole number: 5 kept matches and a
    // tally of 3 give 8.
    for (const auto& [key, forgotten] : _forgotten)
        if (matches(std::get<0>(key), std::get<1>(key), std::get<2>(key))) count += forgotten;
    return count;
}

void Recorder::ForgetRecords() {
    // A missing tally starts at zero and later calls add to it. _nextSeq is left alone, so
    // sequence numbers keep rising across batches.
    for (const Record& r : _records) ++_forgotten[{r.sdk, r.call, r.name}];
    _records.clear();
}

std::string Recorder::ToJsonLines() const {
    std::string out;
    for (const Record& r : _records) {
        // Texts come from outside too (remote values): bytes that are not UTF-8 are replaced, not fatal.
        out += r.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

bool Recorder::WriteJsonLines(const std::filesystem::path& path) const {
    // Truncating replaces whatever the file held, so records written there earlier and since
    // forgotten are lost.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToJsonLines();
    // Closing flushes the buffered bytes first, so the check below catches a failed final write as
    // well as a failed open.
    file.close();
    if (!file) {
        engine::Debug::LogError("Could not write the SDK records to " + path.string());
        return false;
    }
    return true;
}

}  // namespace sdk
