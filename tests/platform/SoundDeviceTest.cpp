#include "engine/audio/sdl/SdlSoundDevice.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

AudioClipRef Clip(size_t samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(samples, 0.25f);
    return clip;
}

TEST(SdlSoundDevice, WithoutAnAudioDeviceLogsOneLineAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SetLogCapture(true);
    SetLogQuiet(true);
    {
        SdlSoundDevice device;
        EXPECT_FALSE(device.IsOpen());
        device.Pump();
    }
    auto lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("sound: ", 0), 0u);
}

TEST(SdlSoundDevice, PumpFeedsTheMixerSoEffectsEndAndMusicLoops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSoundDevice device;
    unsetenv("SDL_AUDIODRIVER");
    if (!device.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    Scene scene;
    auto* music = scene.CreateObject("music")->Add<AudioSource>();
    music->clip = Clip(500);
    music->loop = true;
    music->Play();
    music->PlayOneShot(Clip(1000), 0.5f);
    music->PlayOneShot(Clip(1200), 0.8f);
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 3u);
    device.Pump();  // the first pump fills the whole queue, longer than both effects
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 1u);
    EXPECT_TRUE(music->IsPlaying());
    device.Pump();  // the queue is still full: nothing more is mixed yet
    music->Stop();
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 0u);
}

}  // namespace
}  // namespace gw
