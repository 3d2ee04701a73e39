// The game's scores rendered with the sound font, each once per test program and only
// when a test first asks for it (every case runs in a program of its own).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ScoreSynth.h"
#include "game/content/sounds/Scores.h"

class RenderedSounds {
public:
    // Null where the sound font is not installed.
    static RenderedSounds* Get() {
        static std::unique_ptr<RenderedSounds> sounds = [] {
            std::unique_ptr<RenderedSounds> made;
            if (!std::filesystem::exists(gw::settings::kSoundFont)) return made;
            made.reset(new RenderedSounds);
            std::string error;
            if (!made->synth.LoadSoundFont(gw::settings::kSoundFont, error)) made.reset();
            return made;
        }();
        return sounds.get();
    }

    gw::AudioClipRef Music(int index) { return Render(sounds::MusicScores().at(index)); }
    gw::AudioClipRef Effect(int index) { return Render(sounds::EffectScores().at(index)); }
    gw::AudioClipRef Render(const sounds::ScoreText& text) {
        gw::AudioClipRef& clip = clips_[text.name];
        if (!clip) clip = synth.Render(*sounds::Parse(text));
        return clip;
    }

    gw::ScoreSynth synth;

private:
    RenderedSounds() = default;
    std::map<std::string, gw::AudioClipRef> clips_;
};

// A test of the rendered sounds, skipped where the sound font is not installed.
class RenderedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sounds = RenderedSounds::Get();
        if (!sounds) GTEST_SKIP() << "no sound font at " << gw::settings::kSoundFont;
    }
    RenderedSounds* sounds = nullptr;
};
