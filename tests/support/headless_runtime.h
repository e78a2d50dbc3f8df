#pragma once
// Test fixture: a fresh runtime per test (every static reset) with the installers of the modules the
// test program links run on it, as the program runs them, a manual clock at 1/60 s and a log capture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"

namespace engine::testing {

class HeadlessRuntime : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;
    HeadlessRuntime() : runtime_(std::make_unique<Runtime>()), log_(std::make_unique<LogCapture>()) {
        InstallModules();
    }
    // The runtime goes down in TearDown, before the derived fixture's members, so callbacks that run
    // at teardown (OnDisable, OnDestroy) may still use them.
    void TearDown() override {
        log_.reset();
        runtime_.reset();
    }
    void Tick(int frames = 1, double dt = kFrame) { runtime_->Tick(frames, dt); }
    // The program started again: the runtime goes down with every object and static, and a fresh
    // one takes its place with the installers run on it. A fixture sets its scene up again.
    void Relaunch() {
        log_.reset();
        runtime_.reset();
        runtime_ = std::make_unique<Runtime>();
        log_ = std::make_unique<LogCapture>();
        InstallModules();
    }
    Runtime& runtime() { return *runtime_; }
    LogCapture& log() { return *log_; }

  private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace engine::testing
