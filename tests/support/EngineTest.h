/*
 * A log callback set up before each test copies each message with its type into `logs`, which
 * Logged and CountLogged then search. A fixture that overrides SetUp must call this one first, or
 * nothing is captured.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"

// A clean engine per test, a headless driver at 60 frames a second, and the captured log.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogType t) {
            logs.push_back({t, m});
        });
    }
    void TearDown() override { engine::Engine::Get().Reset(); }

    // Compares the whole message and ignores its type, so part of a message does not match.
    bool Logged(const std::string& text) const {
        for (auto& l : logs)
            if (l.message == text) return true;
        return false;
    }
    int CountLogged(engine::LogType type) const {
        int n = 0;
        for (auto& l : logs) n += l.type == type;
        return n;
    }

    struct Line {
        engine::LogType type;
        std::string message;
    };
    std::vector<Line> logs;
    engine::HeadlessDriver driver;
};
