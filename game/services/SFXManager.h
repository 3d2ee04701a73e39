// The effects player: plays clips of its list once each, over one another.
#pragma once

#include <vector>

#include "game/services/SoundManagerBase.h"

class SFXManager : public SoundManagerBase<SFXManager> {
public:
    std::vector<gw::AudioClipRef> clip_list;

    // Plays clip index once over whatever plays; an index beyond the list does nothing.
    void PlayClip(int index);
    // PlayClip on the registered effects player, if there is one.
    static void Play(int index);

protected:
    void Init() override;
    std::vector<gw::AudioClipRef>& Clips() override { return clip_list; }
};
