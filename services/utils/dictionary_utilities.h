#pragma once
// The telemetry layer's own dictionary helpers and `ConflictMode`: the same logic as game code's copy
// (core/utils/dictionary_utilities.h), kept as a separate type so that each side uses only its own.
#include "core/utils/dictionary_utilities.h"

namespace game::services {

enum class DictionaryConflictMode { SKIP = 0, OVERWRITE = 1 };

class DictionaryUtilities : public BasicDictionaryUtilities<DictionaryConflictMode> {};

}  // namespace game::services
