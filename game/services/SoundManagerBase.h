// The common part of the music and effects players: the audio source on the player's own
// scene object, and one registered player per player class (the first one created).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "game/services/AudioType.h"

template <class T>
class SoundManagerBase : public gw::Component {
public:
    AudioType type = AudioType::BGM;
    gw::Ref<gw::AudioSource> audiosource;

    static T* Instance() { return instance.Get(); }

    // A clip whose sound has arrived (the sound font renders them after start) takes the
    // place of the clip of the same name in the list; -1 when no clip has that name.
    int TakeLoadedClip(gw::AudioClipRef clip) {
        std::vector<gw::AudioClipRef>& list = Clips();
        for (size_t i = 0; clip && i < list.size(); ++i) {
            if (!list[i] || list[i]->name != clip->name) continue;
            list[i] = clip;
            OnClipLoaded(static_cast<int>(i));
            return static_cast<int>(i);
        }
        return -1;
    }

protected:
    void OnCreate() override { Init(); }

    // The set-up when the player is created; a player class adds its own after this part.
    // (There is one game scene for the whole run, so the player lives as long as the run.)
    virtual void Init() {
        audiosource = Object().template Get<gw::AudioSource>();
        if (!instance) instance = static_cast<T*>(this);
        logLine_.reserve(96);
    }

    virtual std::vector<gw::AudioClipRef>& Clips() = 0;
    virtual void OnClipLoaded(int /*index*/) {}

    // The clip at index, or null when the index is not in the list.
    const gw::AudioClipRef* ClipAt(int index) {
        std::vector<gw::AudioClipRef>& list = Clips();
        if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[index]) return nullptr;
        return &list[index];
    }

    // "AudioManager:PlayBgm" or "AudioManager:PlaySFX" followed by the clip's name, built
    // in a buffer kept for it, so playing an effect allocates nothing.
    void LogPlayed(std::string_view what, const gw::AudioClip& clip) {
        logLine_.assign(what);
        logLine_ += clip.name;
        gw::Log(logLine_);
    }

private:
    static inline gw::SessionRef<T> instance;
    std::string logLine_;
};
