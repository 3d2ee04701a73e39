// Shared ground for the tests of the visitors, the wallet, the coin flight, vibration and
// the rating prompt: a fresh in-memory store, a session of its own (the class-level state
// of a fresh process) and the log captured.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/platform/PrefStore.h"
#include "tests/support/CommitRecorder.h"
#include "engine/scene/Scene.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerController.h"
#include "game/economy/CoinManager.h"
#include "game/services/AndroidTaptic.h"
#include "game/services/VibratorManager.h"

namespace pieces {

using gw::test::CommitRecorder;

struct PiecesTest : ::testing::Test {
    std::optional<gw::OwnSession> session{std::in_place};
    gw::MemoryPrefStore prefs;
    std::vector<std::string> log;

    PiecesTest() {
        gw::SetPrefs(&prefs);
        gw::SetLogCapture(true);
        gw::SetLogQuiet(true);
    }
    ~PiecesTest() override {
        gw::SetLogCapture(false);
        gw::SetLogQuiet(false);
        gw::SetPrefs(nullptr);
    }
    // The game starts again in a fresh session, as a new process would, on the same store.
    void NewSession() {
        session.reset();
        session.emplace();
    }

    // Every line logged since the last call.
    std::vector<std::string>& Log() {
        for (auto& line : gw::TakeCapturedLog()) log.push_back(std::move(line));
        return log;
    }
    int LogCount(const std::string& line) {
        auto& lines = Log();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    static void Steps(gw::Scene& scene, int frames) {
        for (int i = 0; i < frames; ++i) scene.Step();
    }
    static void Seconds(gw::Scene& scene, double seconds) {
        Steps(scene, static_cast<int>(seconds * 60.0 + 0.5));
    }
};

}  // namespace pieces
