/*
 * Holds the runtime's list of marked members behind a mutex. Add publishes a new list in place of
 * the old one, and Snapshot hands out the current one, so readers walk it without holding the
 * lock.
 */
#include "engine/reflect/bind_markers.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

struct BindMarkerStatics {
    std::mutex mutex;
    // Starts as an empty list, not null, so Add can copy from it and Snapshot has a list to return
    // before the first mark.
    std::shared_ptr<const std::vector<BoundEntry>> entries = std::make_shared<std::vector<BoundEntry>>();
};

}  // namespace

void BindMarkers::Add(BoundEntry entry) {
    auto& statics = StaticState<BindMarkerStatics>();
    std::lock_guard lock(statics.mutex);
    // Copy on write: a snapshot already handed out stays as it was.
    auto next = std::make_shared<std::vector<BoundEntry>>(*statics.entries);
    // Only the unpublished copy is changed. Each Add copies all earlier entries: the third copies
    // two.
    next->push_back(std::move(entry));
    statics.entries = std::move(next);
}

std::shared_ptr<const std::vector<BoundEntry>> BindMarkers::Snapshot() {
    auto& statics = StaticState<BindMarkerStatics>();
    std::lock_guard lock(statics.mutex);
    return statics.entries;
}

namespace detail {

std::string KindName(BoundKind kind) {
    switch (kind) {
        case BoundKind::Bool:
            return "bool";
        case BoundKind::UInt:
            return "uint";
        case BoundKind::Int:
            return "int";
        case BoundKind::Long:
            return "long";
        case BoundKind::ULong:
            return "ulong";
        case BoundKind::Float:
            return "float";
        case BoundKind::Double:
            return "double";
        case BoundKind::String:
            return "string";
        case BoundKind::Enum:
            return "enum";
        case BoundKind::Other:
            // Leaves the switch for the shared return below, which also serves a value outside the
            // enum.
            break;
    }
    return "other";
}

// The message should name the member, as BindMethod's does, since nothing else here identifies it.
void LogBindError(const std::string& message) {
    Debug::LogError("Bind marker: " + message + "; the member is not marked");
}

}  // namespace detail

}  // namespace engine
