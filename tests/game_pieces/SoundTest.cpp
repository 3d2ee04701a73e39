/*
 * Runs the music player, the effects player and the AudioManager in a scene and checks them
 * through player volumes, stored preferences, log lines and the mixer's voice count. The tests
 * call AudioManager's static functions, which reach whichever players are wired to the manager;
 * the switch and the two volumes are kept in the preference store, so stored values must be set
 * before the managers are built. The mixer is one instance shared by the whole process, so the
 * fixture empties it after each test. Most tests use short made-up clips, while the last two build
 * the game's own managers.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/content/sounds/GameSounds.h"
#include "game/content/sounds/Scores.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundBtnUI.h"
#include "game/services/SoundEffects.h"
#include "tests/game_pieces/PiecesFixture.h"

namespace pieces {
namespace {

// With samples left at 0 the clip has a name but no sound, which is how a clip looks before its
// audio has arrived.
gw::AudioClipRef Clip(const std::string& name, size_t samples = 0) {
    auto clip = std::make_shared<gw::AudioClip>();
    clip->name = name;
    clip->samples.assign(samples, 0.1f);
    return clip;
}

// The two players and the manager as the game scene has them, with three effects.
struct Sound : PiecesTest {
    gw::Scene scene;
    BGMManager* bgm = nullptr;
    SFXManager* sfx = nullptr;
    AudioManager* manager = nullptr;

    ~Sound() override { gw::AudioMixer::Instance().Clear(); }

    void Build() {
        gw::SceneObject* root = scene.CreateObject("Managers");
        // Everything hangs under an inactive root until the clip lists and the manager's two
        // player pointers are filled in; activating it earlier would start the components half
        // wired.
        root->SetActive(false);
        gw::SceneObject* music = root->AddChild("BGMManager");
        music->Add<gw::AudioSource>();
        bgm = music->Add<BGMManager>();
        bgm->bgm_clip_list = {Clip("tune", 100)};
        gw::SceneObject* effects = root->AddChild("SFXManager");
        effects->Add<gw::AudioSource>();
        sfx = effects->Add<SFXManager>();
        sfx->clip_list = {Clip("click", 10), Clip("coin", 10), Clip("star", 10)};
        manager = root->AddChild("AudioManager")->Add<AudioManager>();
        manager->sfxManager = sfx;
        manager->bgmManager = bgm;
        root->SetActive(true);
    }
    SoundBtnUI* AddButton() {
        gw::SceneObject* o = scene.CreateObject("soundBtn");
        o->SetActive(false);
        auto* ui = o->Add<SoundBtnUI>();
        ui->btn = o->Add<gw::Button>();
        ui->soundOn = o->AddChild("soundOn")->Add<gw::Image>();
        ui->soundOff = o->AddChild("soundOff")->Add<gw::Image>();
        o->SetActive(true);
        // One frame passes before the button is handed back, so the tests see its icons as they
        // are after a first step.
        scene.Step();
        return ui;
    }
    float MusicVolume() const { return bgm->audiosource->volume; }
    float EffectVolume() const { return sfx->audiosource->volume; }
};

TEST_F(Sound, FirstLaunchStoresTheSwitchOnStartsTheMusicAndShowsTheOnImage) {
    Build();
    SoundBtnUI* button = AddButton();
    EXPECT_TRUE(AudioManager::SoundOn());
    // The default of -1 tells a switch that was never stored from one stored as 0.
    EXPECT_EQ(prefs.GetInt("SoundOn", -1), 1);
    // The log line is the prefix directly followed by the clip's name, here "tune".
    EXPECT_EQ(LogCount("AudioManager:PlayBgmtune"), 1);
    EXPECT_TRUE(bgm->audiosource->IsPlaying());
    EXPECT_TRUE(bgm->audiosource->loop);
    EXPECT_EQ(MusicVolume(), 1.0f);
    EXPECT_TRUE(button->soundOn->Object().ActiveSelf());
    EXPECT_FALSE(button->soundOff->Object().ActiveSelf());
}

struct StoredCase {
    int stored;
    bool on;
};

class StoredSound : public Sound, public ::testing::WithParamInterface<StoredCase> {};

// The manager comes after both players, so the stored switch is the volume that holds.
TEST_P(StoredSound, IsOnExactlyWhenOneIsStoredAndSetsBothVolumes) {
    prefs.SetInt("SoundOn", GetParam().stored);
    Build();
    EXPECT_EQ(AudioManager::SoundOn(), GetParam().on);
    // The store is normalised as well: a stored 2 or -1 counts as off and is rewritten as 0.
    EXPECT_EQ(prefs.GetInt("SoundOn", -1), GetParam().on ? 1 : 0);
    EXPECT_EQ(MusicVolume(), GetParam().on ? 1.0f : 0.0f);
    EXPECT_EQ(EffectVolume(), GetParam().on ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSound,
                         ::testing::Values(StoredCase{1, true}, StoredCase{0, false},
                                           StoredCase{2, false}, StoredCase{-1, false}));

TEST_F(Sound, TheButtonSwapsIconsAndVolumesAndTheMusicPlaysOnSilently) {
    Build();
    SoundBtnUI* button = AddButton();
    Log().clear();
    button->OnClick();
    EXPECT_FALSE(AudioManager::SoundOn());
    EXPECT_EQ(prefs.GetInt("SoundOn", -1), 0);
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(EffectVolume(), 0.0f);
    EXPECT_FALSE(button->soundOn->Object().ActiveSelf());
    EXPECT_TRUE(button->soundOff->Object().ActiveSelf());
    // Switching off turns the volume down and does not stop the source, so the tune is still
    // running when the sound comes back.
    EXPECT_TRUE(bgm->audiosource->IsPlaying());
    EXPECT_EQ(LogCount("AudioManager:PlaySFXclick"), 1);  // played, at volume 0

    button->OnClick();
    EXPECT_TRUE(AudioManager::SoundOn());
    EXPECT_EQ(MusicVolume(), 1.0f);
    EXPECT_TRUE(button->soundOn->Object().ActiveSelf());
    EXPECT_EQ(LogCount("AudioManager:PlaySFXclick"), 2);
}

// The music and effects volumes: stored as percents, heard as the square of the share,
// and muted together by the switch.
struct VolumeCase {
    const char* name;
    // -2 also serves as the default when the store is read back, so a kept value of -2 means the
    // key was never written.
    int storedMusic, storedEffects;  // -2: nothing stored
    float music, effects;            // the players' volumes after the start
    int keptMusic, keptEffects;      // what the store holds then
    int healLines;
};

class StoredVolumes : public Sound, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(StoredVolumes, SetThePlayersAndBadValuesHealToFullWithOneLine) {
    const VolumeCase c = GetParam();
    if (c.storedMusic != -2) prefs.SetInt("musicVolume", c.storedMusic);
    if (c.storedEffects != -2) prefs.SetInt("effectsVolume", c.storedEffects);
    Build();
    EXPECT_FLOAT_EQ(MusicVolume(), c.music);
    EXPECT_FLOAT_EQ(EffectVolume(), c.effects);
    EXPECT_EQ(prefs.GetInt("musicVolume", -2), c.keptMusic);
    EXPECT_EQ(prefs.GetInt("effectsVolume", -2), c.keptEffects);
    int healed = 0;
    // The comparison adds 1 for a matching line and 0 for the others.
    for (const std::string& line : Log()) healed += line.find("not a volume") != std::string::npos;
    EXPECT_EQ(healed, c.healLines);
}

// The volume is (percent / 100) squared: 50 gives 0.25, 75 gives 0.5625 and 25 gives 0.0625. A
// stored value out of range becomes 100, not the nearest limit, so -5 ends at full volume and not
// at silence. The first launch plays at full volume without writing either key.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredVolumes,
    ::testing::Values(VolumeCase{"firstLaunch", -2, -2, 1.0f, 1.0f, -2, -2, 0},
                      VolumeCase{"halfAndQuiet", 50, 0, 0.25f, 0.0f, 50, 0, 0},
                      VolumeCase{"musicTooLoud", 250, 75, 1.0f, 0.5625f, 100, 75, 1},
                      VolumeCase{"effectsNegative", 25, -5, 0.0625f, 1.0f, 25, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sound, TheSwitchMutesBothVolumesAndGivesThemBackAsTheyWere) {
    Build();
    AudioManager::SetMusicVolume(50);
    // The setter limits 250 to 100 before storing it, so the store never holds the value passed in
    // here.
    AudioManager::SetEffectsVolume(250);  // clamped
    EXPECT_EQ(prefs.GetInt("musicVolume", -1), 50);
    EXPECT_EQ(prefs.GetInt("effectsVolume", -1), 100);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    AudioManager::Switch();
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(EffectVolume(), 0.0f);
    AudioManager::SetMusicVolume(75);  // changed while muted: stored, still silent
    EXPECT_EQ(MusicVolume(), 0.0f);
    AudioManager::Switch();
    // The volume set during the mute is the one that returns: 0.75 squared is 0.5625, not the 0.25
    // heard before it.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5625f);
    EXPECT_FLOAT_EQ(EffectVolume(), 1.0f);
}

TEST_F(Sound, BindingASecondListenerCallsTheFirstAgain) {
    Build();
    std::vector<std::string> heard;
    AudioManager::BindEvent([&](bool on) { heard.push_back(on ? "first on" : "first off"); });
    AudioManager::Switch();
    AudioManager::BindEvent([&](bool on) { heard.push_back(on ? "second on" : "second off"); });
    // Binding reports the current state at once, hence "first on" before any switch. The switch
    // then gives "first off", and the second binding calls both listeners, so "first off" comes
    // twice. A listener must therefore bear being called again with a state it already knows.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first on", "first off", "first off", "second off"}));
}

TEST_F(Sound, AListenerOfAButtonThatIsGoneIsNotCalled) {
    Build();
    SoundBtnUI* button = AddButton();
    button->Object().Destroy();
    // The step comes before the switch so that the button is already gone when the listeners are
    // called.
    scene.Step();
    AudioManager::Switch();  // would touch the destroyed images
    EXPECT_FALSE(AudioManager::SoundOn());
}

TEST_F(Sound, ClipIndexesOutsideTheListsPlayNothingAndLogNothing) {
    Build();
    Log().clear();
    // Taken after Build, so that a voice held by the tune is part of the baseline.
    const size_t voices = gw::AudioMixer::Instance().VoiceCount();
    // The three effects have indexes 0 to 2, so 3 is the first one past the end; the music list
    // holds one clip, so there 1 is.
    for (int index : {3, 5, -1}) AudioManager::PlaySFX(index);
    for (int index : {1, -1}) AudioManager::PlayBgm(index);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(gw::AudioMixer::Instance().VoiceCount(), voices);
    // The last valid index does play, which shows that the silence above came from the indexes and
    // not from the setup.
    AudioManager::PlaySFX(2);
    EXPECT_EQ(LogCount("AudioManager:PlaySFXstar"), 1);
    EXPECT_EQ(gw::AudioMixer::Instance().VoiceCount(), voices + 1);
}

TEST_F(Sound, WithoutAManagerOrAPlayerNothingPlays) {
    // Build is not called in this test, so the static functions find neither a manager nor a
    // player to pass the call to.
    AudioManager::PlaySFX(0);
    AudioManager::PlayBgm(0);
    SFXManager::Play(0);
    BGMManager::PlayBgmClip(0);
    EXPECT_TRUE(Log().empty());
}

// Before the sound font has rendered them (and always headless) the clips are silent:
// the log lines still appear, and no voice piles up in the mixer.
TEST_F(Sound, TheGameClipsAreNamedAfterTheirScoresAndWaitSilentlyForTheirSound) {
    gw::SceneObject* managers = scene.CreateObject("Managers");
    managers->SetActive(false);
    AudioManager* built = BuildSoundManagers(*managers);
    managers->SetActive(true);
    EXPECT_EQ(LogCount("AudioManager:PlayBgmGateParade"), 1);
    // The names stand in index order and are compared with clip_list[i], so a new effect needs its
    // name here at its own index.
    const std::vector<std::string> names = {"click", "button", "right",  "wrong",
                                            "coin",  "star",   "pass",   "fail",
                                            "offer", "earner", "signIn", "levelUp"};
    // This has to be an assertion that ends the test, because the loop below indexes the list up
    // to kCount.
    ASSERT_EQ(built->sfxManager->clip_list.size(), static_cast<size_t>(sfx::kCount));
    for (int i = 0; i < sfx::kCount; ++i) {
        EXPECT_EQ(built->sfxManager->clip_list[i]->name, names[i]);
        AudioManager::PlaySFX(i);
        EXPECT_EQ(LogCount("AudioManager:PlaySFX" + names[i]), 1);
    }
    EXPECT_EQ(gw::AudioMixer::Instance().VoiceCount(), 0u);

    // The music's sound arrives: it starts where it was asked for, without a second line.
    EXPECT_EQ(built->bgmManager->TakeLoadedClip(Clip("GateParade", 500)), bgm::kMenu);
    EXPECT_TRUE(built->bgmManager->audiosource->IsPlaying());
    EXPECT_EQ(LogCount("AudioManager:PlayBgmGateParade"), 1);
    // A loaded clip is matched to its slot by name; a name that fits no slot is answered with -1.
    EXPECT_EQ(built->sfxManager->TakeLoadedClip(Clip("nothing of that name", 5)), -1);
}

// The music follows the screen: the lighter bed in play, the theme back on the menu,
// each fading in over what played (a clip with sound, so that voices are made).
TEST_F(Sound, TheMusicCrossfadesToTheLevelBedInPlayAndBackOnTheMenu) {
    gw::SceneObject* managers = scene.CreateObject("Managers");
    managers->SetActive(false);
    AudioManager* built = BuildSoundManagers(*managers);
    managers->SetActive(true);
    // Samples are interleaved stereo, so 2 x kRate x 10 is ten seconds. That outlasts the two
    // seconds mixed below, so a voice that disappears there has been faded out and has not simply
    // reached its end.
    for (const char* name : {"GateParade", "DeskShift"})
        built->bgmManager->TakeLoadedClip(Clip(name, 2 * gw::AudioClip::kRate * 10));
    scene.Step();
    EXPECT_EQ(built->bgmManager->Playing(), bgm::kMenu);

    GameManager::gameState = GameState::Play;
    // The new state is picked up during a step, so each change of gameState needs one before the
    // music is checked.
    scene.Step();
    EXPECT_EQ(built->bgmManager->Playing(), bgm::kLevel);
    EXPECT_EQ(LogCount("AudioManager:PlayBgmDeskShift"), 1);
    EXPECT_EQ(gw::AudioMixer::Instance().VoiceCount(), 2u);  // the theme fading out, the bed in
    EXPECT_TRUE(built->bgmManager->audiosource->IsPlaying());
    std::vector<float> out(2 * gw::AudioClip::kRate * 2);
    // Mix counts frames, not samples, so the stereo buffer's size is halved.
    gw::AudioMixer::Instance().Mix(out.data(), out.size() / 2);  // two seconds: the fade is over
    EXPECT_EQ(gw::AudioMixer::Instance().VoiceCount(), 1u);

    GameManager::gameState = GameState::Pass;  // the pass panel keeps the bed
    scene.Step();
    EXPECT_EQ(built->bgmManager->Playing(), bgm::kLevel);
    GameManager::gameState = GameState::Menu;
    scene.Step();
    EXPECT_EQ(built->bgmManager->Playing(), bgm::kMenu);
    // One line from the first start and one from the return to the menu; keeping the bed through
    // Pass added none.
    EXPECT_EQ(LogCount("AudioManager:PlayBgmGateParade"), 2);
}

}  // namespace
}  // namespace pieces
