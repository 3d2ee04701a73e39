// A visitor in the queue. Reads the player's horizontal swipe; the visitor at the desk
// (its queue position equals the shared `index`) turns it into a verdict, tells the level
// through the event center, lights a lamp, changes its face, plays its reaction and
// leaves along one of two routes. The visitors behind it step one place forward.
// Each visitor also blinks on its own rhythm and dances when the dance offer is taken.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Session.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Canvas.h"

namespace gw {
class Animator;
class CharacterMover;
class MeshRenderer;
}  // namespace gw

class PlayerController : public gw::Component {
public:
    // Queue position of the visitor whose turn it is, shared by every visitor.
    static inline gw::SessionField<int> index{0};

    // Scene settings.
    gw::Material rejectMaterial;  // face after being turned away
    gw::Material acceptMaterial;  // face after being let in
    // Faces after a wrong verdict (none set: the faces above): a cheeky wink for one let
    // in who should not have been, outrage for one turned away wrongly.
    gw::Material sneakyMaterial;
    gw::Material wrongedMaterial;
    float step = 3.0f;            // movement per frame

    // Own state (public so the level tools and tests can look at it).
    int playerIndex = 0;
    bool check = false;
    bool waitting = false;
    bool accept = false;
    bool reject = false;
    bool walk = false;
    // The way a step forward goes: the visitor's facing as the step begins. The visitor may
    // turn while it walks (to face the desk as it comes up) without bending its path.
    glm::vec3 stepHeading{0.0f, 0.0f, 1.0f};
    glm::vec2 mouseStartPos{0.0f};
    glm::vec2 mouseEndPos{0.0f};
    gw::Ref<gw::MeshRenderer> smr;  // the body; material slot 2 is the face
    gw::Ref<gw::CharacterMover> cc;
    gw::Ref<gw::Animator> anim;
    gw::TimerHandle skinTimer;
    gw::TimerHandle waittingTimer;
    gw::TimerHandle animTimer;
    gw::TimerHandle acceptTimer;
    gw::TimerHandle rejectTimer;
    gw::TimerHandle walkTimer;
    bool uncheck = false;

    // The face slot of `smr`.
    static constexpr size_t kFaceSlot = 2;
    // A verdict needs a deliberate swipe: this far sideways, in reference-canvas pixels
    // (8 % of the canvas width), from where the press began. The same for mouse and touch.
    static constexpr float kSwipeDistance = 0.08f * gw::kReferenceCanvas.x;
    // How long one step forward in the queue lasts, and how far it carries (in units of `step`).
    static constexpr float kStepSeconds = 2.5f;

    void ChangeFace(int rd, float duration);
    void Accept();
    void Reject();
    void WaittingForNext();
    void Dance();
    void DanceBribeHandle();

    // A verdict from a key or a controller for the visitor at the desk, taken this frame
    // as a deliberate swipe would be (the same blocks hold: an ad, an offer, a walk).
    static void JudgeFromKeys(bool letIn, int64_t frame);

    // The queue position written in a visitor's name, "Visitor (3)" -> 3; -1 when there is none.
    static int QueuePositionFromName(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline gw::SessionField<int64_t> keyVerdictFrame_{-1};
    static inline gw::SessionField<bool> keyVerdictLetsIn_{false};
    void ReadTouch();
    void StepForward();
    void Move();
    void Leave(bool letIn);
    void SetFace(const gw::Material& face);
};
