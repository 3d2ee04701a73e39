// The music player: plays one clip of its list, looping, from the moment it exists.
#pragma once

#include <vector>

#include "game/services/SoundManagerBase.h"

class BGMManager : public SoundManagerBase<BGMManager> {
public:
    std::vector<gw::AudioClipRef> bgm_clip_list;

    // Makes clip index the music and starts it; an index beyond the list does nothing.
    void PlayBgm(int index);
    // PlayBgm on the registered music player, if there is one.
    static void PlayBgmClip(int index);
    // PlayBgm, with what played before fading out while clip index fades in.
    void FadeToBgm(int index, float seconds);
    int Playing() const { return playing_; }  // the index last asked for, -1 before any

protected:
    void Init() override;
    std::vector<gw::AudioClipRef>& Clips() override { return bgm_clip_list; }
    void OnClipLoaded(int index) override;

private:
    int playing_ = -1;  // the index last asked for
};
