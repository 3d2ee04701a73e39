/*
 * Writes small keyframe clips in code and wraps them in animator controllers. Each public function
 * fills its controller in a lambda that initialises a function-local static, so the work happens
 * on the first call and later calls return the same pointer; a change to one therefore shows on
 * every object that uses it. Tracks find their targets by path, so the animated object needs
 * children with exactly the names used here.
 */
#include "game/content/Effects.h"

#include <cmath>
#include <string>

namespace effects {

namespace {

using Channel = gw::AnimTrack::Channel;

gw::AnimTrack Track(std::string path, Channel channel, std::vector<gw::AnimTrack::Key> keys) {
    gw::AnimTrack track;
    track.path = std::move(path);
    track.channel = channel;
    track.keys = std::move(keys);
    return track;
}

gw::AnimClip Clip(float length, bool loop, std::vector<gw::AnimTrack> tracks) {
    gw::AnimClip clip;
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    return clip;
}

}  // namespace

std::shared_ptr<const gw::AnimatorController> LampController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        const glm::vec3 off(0.0f), on(1.0f), big(1.3f);
        // A single key holds the glow at zero size, so nothing of it shows between flashes.
        int idle =
            c->AddState("Off", Clip(1.0f, true, {Track("Glow", Channel::Scale, {{0, off}})}));
        // The glow overshoots to 1.3 at 0.08 s, settles to 1 by 0.2 s, holds until 0.9 s and
        // shrinks away by 1.2 s. Ending at zero matches the Off pose, so the change of state does
        // not jump.
        int light = c->AddState(
            "Light", Clip(1.2f, false,
                          {Track("Glow", Channel::Scale,
                                 {{0, off}, {0.08f, big}, {0.2f, on}, {0.9f, on}, {1.2f, off}})}));
        c->OnTrigger(gw::AnimTransition::kAnyState, light, "light");
        // No trigger leads back to Off; the exit time does.
        c->AddTransition(light, idle).hasExitTime = true;
        c->defaultState = idle;
        return c;
    }();
    return controller;
}

std::shared_ptr<const gw::AnimatorController> TwinkleController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        // First and last keys are equal in both tracks, so the loop closes without a jump.
        c->AddState(
            "Twinkle",
            Clip(1.2f, true,
                 {Track("", Channel::Scale,
                        {{0, glm::vec3(0.9f)}, {0.6f, glm::vec3(1.25f)}, {1.2f, glm::vec3(0.9f)}}),
                  Track("", Channel::Euler,
                        {{0, glm::vec3(0, 0, -8)},
                         {0.6f, glm::vec3(0, 0, 8)},
                         {1.2f, glm::vec3(0, 0, -8)}})}));
        return c;
    }();
    return controller;
}

std::shared_ptr<const gw::AnimatorController> PuffController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        std::vector<gw::AnimTrack> still, puff;
        for (int i = 0; i < 8; ++i) {
            // 0.7854 is an eighth of a turn in radians, which spreads eight pieces evenly. The
            // added 0.3 turns the whole ring, so that no piece flies straight along an axis.
            const float angle = static_cast<float>(i) * 0.7854f + 0.3f;
            const glm::vec3 dir(std::cos(angle), std::sin(angle), 0.0f);
            const std::string piece = "Piece " + std::to_string(i);
            // Even pieces travel 190 and odd ones 240, which gives the burst a ragged edge.
            const float reach = 190.0f + 50.0f * static_cast<float>(i % 2);
            still.push_back(Track(piece, Channel::Scale, {{0, glm::vec3(0.0f)}}));
            // Fast, then slowing: an even piece goes from 30 to 152 in the first quarter second
            // and only 38 further in the second.
            puff.push_back(
                Track(piece, Channel::Position,
                      {{0, dir * 30.0f}, {0.25f, dir * reach * 0.8f}, {0.5f, dir * reach}}));
            puff.push_back(
                Track(piece, Channel::Scale,
                      {{0, glm::vec3(0.4f)}, {0.12f, glm::vec3(1.2f)}, {0.5f, glm::vec3(0.0f)}}));
        }
        // Both clips come from the same loop, so each piece that Puff moves has a track in Still
        // that keeps it at zero size. Changing the number of pieces means changing the children
        // too.
        const int idle = c->AddState("Still", Clip(1.0f, true, std::move(still)));
        const int burst = c->AddState("Puff", Clip(0.5f, false, std::move(puff)));
        c->OnTrigger(gw::AnimTransition::kAnyState, burst, "puff");
        c->AddTransition(burst, idle).hasExitTime = true;
        c->defaultState = idle;
        return c;
    }();
    return controller;
}

std::shared_ptr<const gw::AnimatorController> ConfettiController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        std::vector<gw::AnimTrack> tracks;
        for (int i = 0; i < 12; ++i) {
            // A twelfth of a turn per piece.
            const float angle = static_cast<float>(i) * 0.5236f;
            const glm::vec3 dir(std::cos(angle), std::sin(angle), 0.0f);
            const std::string piece = "Piece " + std::to_string(i);
            const float reach = 260.0f + 60.0f * static_cast<float>(i % 3);
            // Piece 0 goes from (60, 0) out to (260, 0), sinks to (260, -120) and is back at (60,
            // 0) by 1.6 s. That quick return happens while the piece shrinks to 0.3, which makes
            // it less noticeable.
            tracks.push_back(Track(piece, Channel::Position,
                                   {{0, dir * 60.0f},
                                    {0.7f, dir * reach},
                                    {1.4f, dir * reach + glm::vec3(0, -120, 0)},
                                    {1.6f, dir * 60.0f}}));
            // A whole turn either way ends in the pose it began with, so the loop has no visible
            // snap. Neighbours spin in opposite directions.
            tracks.push_back(Track(
                piece, Channel::Euler,
                {{0, glm::vec3(0, 0, 0)}, {1.6f, glm::vec3(0, 0, i % 2 ? 360.0f : -360.0f)}}));
            tracks.push_back(Track(piece, Channel::Scale,
                                   {{0, glm::vec3(0.3f)},
                                    {0.5f, glm::vec3(1.0f)},
                                    {1.3f, glm::vec3(0.8f)},
                                    {1.6f, glm::vec3(0.3f)}}));
        }
        c->AddState("Burst", Clip(1.6f, true, std::move(tracks)));
        return c;
    }();
    return controller;
}

std::shared_ptr<const gw::AnimatorController> SwipeHintController() {
    static const auto controller = [] {
        auto c = std::make_shared<gw::AnimatorController>();
        // Each crossing takes 0.9 s and is followed by a rest of 0.3 s. The tilt uses the same key
        // times as the position, so the hand leans over as it travels and holds still at both
        // ends; change the times in both tracks together.
        c->AddState("Swipe", Clip(2.4f, true,
                                  {Track("Hand", Channel::Position,
                                         {{0, {-160, 0, 0}},
                                          {0.9f, {160, 0, 0}},
                                          {1.2f, {160, 0, 0}},
                                          {2.1f, {-160, 0, 0}},
                                          {2.4f, {-160, 0, 0}}}),
                                   Track("Hand", Channel::Euler,
                                         {{0, {0, 0, 12}},
                                          {0.9f, {0, 0, -12}},
                                          {1.2f, {0, 0, -12}},
                                          {2.1f, {0, 0, 12}},
                                          {2.4f, {0, 0, 12}}})}));
        return c;
    }();
    return controller;
}

}  // namespace effects
