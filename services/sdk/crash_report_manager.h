#pragma once
// The crash-report manager: passes messages, caught exceptions, keys and the user id to the crash
// reporter. Once initialised, every exception the game's catch boundary logs reaches it too, with
// its trace.
#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace game {

class ICrashReportManager {
  public:
    virtual ~ICrashReportManager() = default;
    virtual bool IsCrashReportCollectionEnabled() = 0;
    virtual void SetCrashReportCollectionEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

class CrashReportManager : public ICrashReportManager {
  public:
    ~CrashReportManager() override;
    bool IsCrashReportCollectionEnabled() override;
    void SetCrashReportCollectionEnabled(bool enabled) override;
    void Initialize() override;
    void Log(std::string_view message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view id) override;

  private:
    engine::LogStream::HandlerId _handler = 0;
};

}  // namespace game
