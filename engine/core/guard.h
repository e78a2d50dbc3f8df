#pragma once
// The catch boundary around every callback the runtime makes: an exception is logged with its
// message and the game goes on.
#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

template <class F>
bool Guarded(std::string_view what, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::Write(LogType::Exception, std::string(what) + ": unknown exception", {});
    }
    return false;
}

}  // namespace engine
