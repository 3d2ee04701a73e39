/*
 * Turns a sideways swipe or a key verdict into movement of the queue: each update reads the input,
 * then moves the visitor by whichever flags are set. Visitors run the same code on the same input
 * and compare their own playerIndex with the shared index; the match is judged through Leave, the
 * others take a step forward. A timer moves the index on 2.4 s later, so visitors handling the
 * same swipe or event see the same value whatever order they run in. Dance and bribe events come
 * in through listeners that live from OnCreate to OnDestroy, while the timers end with OnDisable.
 */
#include "game/core/PlayerController.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsBridge.h"
#include "engine/render/Mesh.h"
#include "engine/scene/CharacterMover.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Constants.h"
#include "game/core/EventCenter.h"
#include "game/core/FaceManager.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace {

bool Shown(const gw::Ref<gw::SceneObject>& panel) {
    gw::SceneObject* o = panel.Get();
    return o && o->ActiveSelf();
}

// False for a missing button or one without a RectTransform, so an unset scene reference blocks no
// swipe.
bool Inside(const gw::Ref<gw::Button>& button, glm::vec2 point) {
    gw::Button* b = button.Get();
    if (!b) return false;
    gw::RectTransform* rect = b->Object().Get<gw::RectTransform>();
    return rect && rect->ContainsScreenPoint(point);
}

}  // namespace

int PlayerController::QueuePositionFromName(const std::string& name) {
    // The piece after the first "(" or ")", up to the next one: "Visitor (3)" -> 3.
    size_t open = name.find_first_of("()");
    if (open == std::string::npos) return -1;
    size_t close = name.find_first_of("()", open + 1);
    // For "Visitor (3)" open is 8 and close is 10, so one character is taken from position 9: "3".
    // Without a second bracket the rest of the name is taken.
    std::string piece =
        name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    char* end = nullptr;
    long value = std::strtol(piece.c_str(), &end, 10);
    // strtol leaves end at the start when it read no number, as for "()". Text after the digits is
    // ignored, so "(12b)" gives 12.
    if (end == piece.c_str()) return -1;
    return static_cast<int>(value);
}

void PlayerController::OnCreate() {
    EventCenter::AddListener(EventCenterType::Dance, CallBack<>(this, &PlayerController::Dance));
    EventCenter::AddListener(EventCenterType::DanceBribeOver,
                             CallBack<>(this, &PlayerController::DanceBribeHandle));
    cc = Object().Get<gw::CharacterMover>();
    anim = Object().Get<gw::Animator>();
    // The parts below may not be marked active yet while the visitor itself comes alive.
    smr = Object().GetInChildren<gw::MeshRenderer>(true);
}

void PlayerController::OnEnable() {
    // A level scene coming alive starts its queue at the first visitor.
    index = 0;
}

void PlayerController::OnStart() {
    uncheck = false;
    playerIndex = QueuePositionFromName(Object().Name());
    FaceManager* faces = FaceManager::instance.Get();
    const int faceCount = faces ? static_cast<int>(faces->faceMaterials.size()) : 0;
    // The last face is kept for other uses and never drawn at random.
    const int rd = gw::Random::Range(0, faceCount - 1);
    const float duration = gw::Random::Range(3.0f, 6.0f);
    if (faceCount > 0) SetFace(faces->faceMaterials[static_cast<size_t>(rd)]);
    ChangeFace(rd, duration);
}

// Copies the face's properties into the body's own slot, leaving the source material untouched. A
// body with fewer than three slots has no face slot and is left alone.
void PlayerController::SetFace(const gw::Material& face) {
    gw::MeshRenderer* body = smr.Get();
    if (body && body->SlotCount() > kFaceSlot) body->Slot(kFaceSlot).CopyPropertiesFrom(face);
}

// Blinks every `duration` seconds: the closed face of pair rd goes on and 0.1 s later the normal
// one returns. The two lists are matched by position, so an index outside either one skips the
// blink. The managers are looked up again at each tick because they may be gone by then.
void PlayerController::ChangeFace(int rd, float duration) {
    Cancel(skinTimer);
    skinTimer = Every(duration, [this, rd] {
        FaceManager* faces = FaceManager::instance.Get();
        if (!faces || rd < 0) return;
        const size_t i = static_cast<size_t>(rd);
        if (i >= faces->faceChangeMaterials.size() || i >= faces->faceMaterials.size()) return;
        SetFace(faces->faceChangeMaterials[i]);
        waittingTimer = After(0.1f, [this, i] {
            if (FaceManager* f = FaceManager::instance.Get(); f && i < f->faceMaterials.size())
                SetFace(f->faceMaterials[i]);
        });
    });
}

// Only notes the verdict with its frame number; ReadTouch acts on it if its own frame matches. A
// verdict that no visitor picked up therefore lapses by itself and needs no clearing.
void PlayerController::JudgeFromKeys(bool letIn, int64_t frame) {
    keyVerdictFrame_ = frame;
    keyVerdictLetsIn_ = letIn;
}

void PlayerController::OnUpdate() {
    // Paused, the queue stands still: its steps are per frame, not per second.
    if (GameManager::gameState != GameState::Play || GameManager::paused) return;
    ReadTouch();
    Move();
}

// The verdict falls during the drag, as soon as the pointer is far enough from where the press
// began; letting go earlier cancels it. `check` carries the decision made at the press through the
// following frames.
void PlayerController::ReadTouch() {
    const gw::Input& input = GetScene().input;
    UIManager* ui = UIManager::instance.Get();
    if (input.PointerWentDown()) {
        mouseStartPos = input.PointerPosition();
        // A touch on an ad that covers the game is the ad's, never a verdict; so is a press
        // that began on any button or panel, even one that then slides off it.
        const bool blocked =
            gw::Ads().IsShowing() || gw::UiOf(GetScene()).PressTaken() ||
            (ui && (Inside(ui->idBtn, mouseStartPos) || Inside(ui->boardBtn, mouseStartPos) ||
                    Shown(ui->bribePanel) || Shown(ui->dancePanel)));
        check = !blocked;
    }
    if (input.PointerHeld()) mouseEndPos = input.PointerPosition();
    float dx = mouseEndPos.x - mouseStartPos.x;
    if (keyVerdictFrame_ == GetScene().time.frameCount) {
        const bool blocked =
            gw::Ads().IsShowing() || (ui && (Shown(ui->bribePanel) || Shown(ui->dancePanel)));
        if (blocked) return;
        // Exactly the threshold, which passes because the test below rejects only smaller
        // distances. The sign stands for the direction: positive lets in, negative turns away.
        dx = keyVerdictLetsIn_ ? kSwipeDistance : -kSwipeDistance;
    } else {
        if (input.PointerWentUp()) {
            check = false;
            return;
        }
        if (!check) return;
    }
    // A visitor still walking or waiting for the next turn ignores the input, so one long drag
    // cannot give a second verdict or restart a step halfway.
    if (std::abs(dx) < kSwipeDistance || waitting || walk) return;
    if (playerIndex == index) {
        if (dx > 0.0f) {
            Accept();
        } else {
            Reject();
        }
        if (UIManager* u = UIManager::instance.Get()) u->PlayChangeAnim();
        // Comes after the verdict and clears `check`, so the rest of this drag is not read as
        // another swipe.
        WaittingForNext();
    } else {
        StepForward();
    }
}

void PlayerController::StepForward() {
    // Taken only when no step is under way; a step asked for during another, as DanceBribeHandle
    // can do, keeps the first heading and just restarts the time.
    if (!walk) stepHeading = Object().Forward();
    walk = true;
    if (gw::Animator* a = anim.Get()) a->SetBool(Constants::walk, true);
    Cancel(animTimer);
    animTimer = After(kStepSeconds, [this] {
        if (gw::Animator* a = anim.Get()) a->SetBool(Constants::walk, false);
        walk = false;
    });
}

// The flags are independent, so their movements add up in one frame. With the default step of 3, a
// walking visitor covers 0.9 units a frame; one leaving covers 3 along each of x and z. Without a
// mover the position is changed directly.
void PlayerController::Move() {
    auto moveBy = [this](glm::vec3 d) {
        if (gw::CharacterMover* mover = cc.Get()) {
            mover->Move(d);
        } else {
            Object().SetLocalPosition(Object().LocalPosition() + d);
        }
    };
    if (reject) moveBy(glm::vec3(1.0f, 0.0f, 1.0f) * step);
    if (accept) moveBy(glm::vec3(-1.0f, 0.0f, 1.0f) * step);
    if (walk) moveBy(stepHeading * step * 0.3f);
}

// The one way out for both verdicts. The order counts: the Check broadcast lets the level score
// the visitor before correctIndex is read, and the face depends on that result.
void PlayerController::Leave(bool letIn) {
    UIManager* ui = UIManager::instance.Get();
    if (ui) {
        if (letIn) {
            ui->LightGreen();
        } else {
            ui->LightRed();
        }
    }
    EventCenter::Broadcast(EventCenterType::Check, letIn, uncheck);
    // The level has judged it by now: a wrong verdict has just broken the streak.
    UIManager* judged = UIManager::instance.Get();
    // A streak of 0 right after scoring means LosePoint ran. A bribed visitor has `uncheck` set
    // and does not count as wrong, whatever the streak is.
    const bool wrong = !uncheck && judged && judged->correctIndex == 0;
    if (UIManager* u = UIManager::instance.Get()) u->DoVibrate(4);
    gw::Log(letIn ? "step: accept________" : "step: reject________");
    (letIn ? accept : reject) = true;
    const gw::Material& wrongFace = letIn ? sneakyMaterial : wrongedMaterial;
    // A wrong-verdict material without a name counts as not set, and the ordinary face for that
    // verdict is used.
    SetFace(wrong && !wrongFace.name.empty() ? wrongFace
                                             : (letIn ? acceptMaterial : rejectMaterial));
    if (gw::Animator* a = anim.Get()) {
        a->SetTrigger(letIn ? Constants::accept : Constants::reject);
        a->SetTrigger("out");
    }
    gw::TimerHandle& timer = letIn ? acceptTimer : rejectTimer;
    Cancel(timer);
    // Must stay longer than the 2.4 s in WaittingForNext: OnDisable cancels walkTimer, and the
    // index would then not move on.
    timer = After(5.0f, [this] { Object().SetActive(false); });
}

void PlayerController::Accept() {
    Leave(true);
}

void PlayerController::Reject() {
    Leave(false);
}

// Run by the visitor just judged, on behalf of the whole queue: its timer advances the shared
// index. Calling it twice restarts the wait instead of advancing by two.
void PlayerController::WaittingForNext() {
    check = false;
    waitting = true;
    Cancel(walkTimer);
    walkTimer = After(2.4f, [this] {
        ++index;
        check = true;
        waitting = false;
    });
}

// Each visitor hears the event, but only the one at the desk dances. The general trigger is set
// together with a numbered one that picks the move.
void PlayerController::Dance() {
    if (playerIndex != index) return;
    const int move = gw::Random::Range(1, 5);
    if (gw::Animator* a = anim.Get()) {
        a->SetTrigger(Constants::dance);
        a->SetTrigger(std::string(Constants::dance) + std::to_string(move));
    }
    gw::Log("正在跳舞===================");
}

// Follows the same path as an accepting swipe, without the input checks. `uncheck` has to be set
// before Accept, because Leave passes it on with the Check event.
void PlayerController::DanceBribeHandle() {
    if (playerIndex == index) {
        uncheck = true;
        Accept();
        if (UIManager* ui = UIManager::instance.Get()) ui->PlayChangeAnim();
        WaittingForNext();
    } else {
        StepForward();
    }
}

void PlayerController::OnDisable() {
    for (gw::TimerHandle* t :
         {&skinTimer, &waittingTimer, &animTimer, &acceptTimer, &rejectTimer, &walkTimer})
        Cancel(*t);
}

void PlayerController::OnDestroy() {
    // Only what this visitor added; an event whose table was emptied meanwhile holds nothing
    // of it any more.
    if (EventCenter::HasEntry(EventCenterType::Dance))
        EventCenter::RemoveListener(EventCenterType::Dance,
                                    CallBack<>(this, &PlayerController::Dance));
    if (EventCenter::HasEntry(EventCenterType::DanceBribeOver))
        EventCenter::RemoveListener(EventCenterType::DanceBribeOver,
                                    CallBack<>(this, &PlayerController::DanceBribeHandle));
    if (UIManager* ui = UIManager::instance.Get())
        if (gw::Button* mask = ui->respiratorBtn.Get()) mask->RemoveAllListeners();
}
