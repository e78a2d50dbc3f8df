#pragma once
// Shared fixture of the console tests: a fresh runtime over a content folder of its own (so each test
// authors its allow list), a screen, and a console whose identifier request answers with the
// identifier the test chose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "console/in_game_console.h"
#include "console/in_game_console_view_manager.h"
#include "console/string_extensions.h"
#include "engine/core/log.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "sdk/attribution.h"

namespace game::testing {

inline constexpr const char* kAllowedId = "38400000-8cf0-11bd-b23e-10b96e40000d";

class ConsoleFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        const char* previous = std::getenv("THERAPIST_CONTENT");
        if (previous) previousContent_ = previous;
        content_ = std::filesystem::temp_directory_path() /
                   ("console_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(content_ / "Resources" / "InGameConsole");
        ::setenv("THERAPIST_CONTENT", content_.c_str(), 1);
        Restart();
    }
    // A fresh runtime (every static reset), for each case of a table.
    void Restart() {
        log_.reset();
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>();
        log_ = std::make_unique<engine::LogCapture>();
        engine::Screen::SetResolution(1920, 1080, true);
        engine::InstallModules();
        // The program's request asks the attribution stand-in, which here never answers unless a
        // test scripts it or sets a request of its own.
        sdk::AdvertisingId::Current().SetScript({.answers = false});
        OnRestart();
    }
    virtual void OnRestart() {}
    void TearDown() override {
        log_.reset();
        runtime_.reset();
        if (previousContent_) {
            ::setenv("THERAPIST_CONTENT", previousContent_->c_str(), 1);
        } else {
            ::unsetenv("THERAPIST_CONTENT");
        }
        std::error_code ignored;
        std::filesystem::remove_all(content_, ignored);
    }

    void WriteAllowList(const std::string& text) {
        std::ofstream(content_ / "Resources" / "InGameConsole" / "Config.json") << text;
    }
    void AllowOnly(const std::string& identifier) {
        WriteAllowList("{\"_hashedIDFAs\": [\"" + StringExtensions::Sha256(identifier) + "\"]}");
    }

    // Starts the console; the identifier request answers `identifier` (none: the request set before).
    InGameConsole* Start(std::optional<std::string> identifier) {
        if (identifier) {
            InGameConsole::SetIdentifierRequest(
                [id = *identifier](InGameConsole::IdentifierCallback answer) { answer(id); });
        }
        InGameConsole::InGameConsoleInit();
        return InGameConsole::Instance();
    }
    // An allowed device with its views built and the drain running.
    InGameConsole* StartAllowed() {
        AllowOnly(kAllowedId);
        InGameConsole* console = Start(std::string(kAllowedId));
        Tick(3);
        EXPECT_EQ(console->gateState(), InGameConsole::GateState::Allowed);
        return console;
    }
    // Lets the appender take what was logged, then the main thread drain its notices.
    void Settle(int frames = 2) {
        if (InGameConsole* console = InGameConsole::Instance()) console->Flush();
        Tick(frames);
    }

    void Tick(int frames = 1, double dt = kFrame) { runtime_->Tick(frames, dt); }
    engine::LogCapture& log() { return *log_; }

    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::LogCapture> log_;
    std::filesystem::path content_;
    std::optional<std::string> previousContent_;
};

}  // namespace game::testing
