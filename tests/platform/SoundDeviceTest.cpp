#include "engine/audio/sdl/SdlSoundDevice.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Score.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

AudioClipRef Clip(size_t samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(samples, 0.25f);
    return clip;
}

// The lines a device logs while it opens on SDL's audio driver of that name and renders
// the bank (on its own thread), with the clips it hands over.
struct DeviceRun {
    std::vector<std::string> lines;
    std::vector<AudioClipRef> clips;
};

DeviceRun RunDevice(const char* driver, SoundBankMaker bank) {
    // Set before the device exists, because SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", driver, 1);
    SetLogCapture(true);
    SetLogQuiet(true);
    DeviceRun run;
    {
        // The block ends the device before the log is taken, so lines logged while it shuts down
        // are counted too.
        SdlSoundDevice device;
        device.Start(std::move(bank));
        device.FirstFrameShown();
        // The bank is rendered on another thread; without this wait the loop below could find no
        // clips yet and stop early.
        device.WaitUntilRendered();
        device.Pump();
        for (AudioClipRef clip; device.TakeRendered(clip);) run.clips.push_back(clip);
    }
    run.lines = TakeCapturedLog();
    SetLogQuiet(false);
    SetLogCapture(false);
    unsetenv("SDL_AUDIODRIVER");
    return run;
}

SoundBank OneNote(std::string font) {
    std::string error;
    std::optional<Score> score = ParseScore("part p program 12\n  c5:0.25\n", error);
    // The rendered clip carries this name, which the rendering test looks for.
    score->name = "note";
    return SoundBank{std::move(font), {*score}};
}

TEST(SdlSoundDevice, WithoutAnAudioDeviceLogsOneLineAndLoadsNothing) {
    DeviceRun run = RunDevice("no-such-driver", [] { return OneNote(settings::kSoundFont); });
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind("sound: no sound device (", 0), 0u) << run.lines[0];
    EXPECT_TRUE(run.clips.empty());
}

TEST(SdlSoundDevice, WithoutTheSoundFontLogsOneLineAndPlaysSilently) {
    DeviceRun run = RunDevice("dummy", [] { return OneNote("/no/such/font.sf2"); });
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], "sound: no sound font at /no/such/font.sf2; the game plays silently");
    EXPECT_TRUE(run.clips.empty());
}

TEST(SdlSoundDevice, RendersTheBankIntoNamedClipsOffTheMainThread) {
    // Without the font the device would take the silent path and render no clip, so there would be
    // nothing to check.
    if (!std::filesystem::exists(settings::kSoundFont)) GTEST_SKIP() << "no sound font";
    DeviceRun run = RunDevice("dummy", [] { return OneNote(settings::kSoundFont); });
    EXPECT_TRUE(run.lines.empty());
    ASSERT_EQ(run.clips.size(), 1u);
    EXPECT_EQ(run.clips[0]->name, "note");
    EXPECT_GT(run.clips[0]->samples.size(), 1000u);
}

TEST(SdlSoundDevice, PumpFeedsTheMixerSoEffectsEndAndMusicLoops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSoundDevice device;
    device.Open();
    // Cleared before the possible skip, so that no later test inherits the driver.
    unsetenv("SDL_AUDIODRIVER");
    if (!device.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    Scene scene;
    auto* music = scene.CreateObject("music")->Add<AudioSource>();
    music->clip = Clip(500);
    music->loop = true;
    music->Play();
    music->PlayOneShot(Clip(1000), 0.5f);
    music->PlayOneShot(Clip(1200), 0.8f);
    // One voice for the looping music and one for each of the two effects.
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 3u);
    device.Pump();  // the first pump fills the whole queue, longer than both effects
    // The effects of 1000 and 1200 samples have run out; the music is only 500 long but loops, so
    // its voice stays.
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 1u);
    EXPECT_TRUE(music->IsPlaying());
    device.Pump();  // the queue is still full: nothing more is mixed yet
    music->Stop();
    // Stop takes the voice out at once, with no further pump.
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 0u);
}

// A queue that runs dry between two pumps (a slow frame) makes the queue longer by a
// step; a while of pumps that find sound waiting brings it back down.
TEST(SdlSoundDevice, AQueueThatRunsDryGrowsAndComesBackAfterAWhile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSoundDevice device;
    device.Open();
    unsetenv("SDL_AUDIODRIVER");
    if (!device.IsOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    device.Pump();
    EXPECT_EQ(device.QueueTarget(), size_t(SdlSoundDevice::kQueuedFrames));
    for (int tries = 0; device.QueuedFrames() > 0 && tries < 100; ++tries) SDL_Delay(10);
    device.Pump();  // found dry
    EXPECT_EQ(device.QueueTarget(),
              size_t(SdlSoundDevice::kQueuedFrames + SdlSoundDevice::kQueueStep));
    for (int i = 0; i < SdlSoundDevice::kCalmPumps; ++i) device.Pump();  // the queue is full
    EXPECT_EQ(device.QueueTarget(), size_t(SdlSoundDevice::kQueuedFrames));
}

}  // namespace
}  // namespace gw
