#include "game/levels/ChoiceLevel.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace {

constexpr const char* kOkHandler = "OnOkBtnClick";
constexpr const char* kAnswerHandlers[] = {"OnBtn1Click", "OnBtn2Click", "OnBtn3Click"};

void SetShown(const gw::Ref<gw::SceneObject>& object, bool shown) {
    if (gw::SceneObject* o = object.Get()) o->SetActive(shown);
}

template <class W>
void SetWidgetShown(const gw::Ref<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->Object().SetActive(shown);
}

// The first node of that name exactly `depth` levels under `at`; `deeper` tells whether
// anything lies below that depth.
gw::SceneObject* FindAtDepth(const gw::SceneObject& at, std::string_view name, int depth,
                             bool& deeper) {
    for (size_t i = 0; i < at.ChildCount(); ++i) {
        gw::SceneObject* child = at.Child(i);
        if (depth > 1) {
            if (gw::SceneObject* found = FindAtDepth(*child, name, depth - 1, deeper)) return found;
        } else if (child->Name() == name) {
            return child;
        } else if (child->ChildCount() > 0) {
            deeper = true;
        }
    }
    return nullptr;
}

}  // namespace

void ChoiceLevel::UsePlayback(std::shared_ptr<const Playback> shared) {
    playback = std::move(shared);
    condition = playback->script.announcement;
}

int ChoiceLevel::PassingAnswer() const {
    if (!playback) return 0;
    const std::vector<ChoiceAnswer>& answers = playback->script.answers;
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i].passes) return static_cast<int>(i + 1);
    return 0;
}

void ChoiceLevel::AddVerb(std::string name, std::function<void()> step) {
    verbs_[std::move(name)] = std::move(step);
}

gw::SceneObject* ChoiceLevel::Find(std::string_view name) const {
    // The nearest first: the cast and the props stand near the root, the parts of a
    // character (its body, its arms) further down. One depth at a time, so a cue's step
    // allocates nothing.
    for (int depth = 1;; ++depth) {
        bool deeper = false;
        if (gw::SceneObject* found = FindAtDepth(Object(), name, depth, deeper)) return found;
        if (!deeper) return nullptr;
    }
}

void ChoiceLevel::OnCreate() {
    GameManager::gameMode = GameMode::Special;
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    // The newest level takes the shared buttons; the one it replaces lets go of them now,
    // not only when its destruction comes at the end of the frame.
    bool stageInView = false;
    if (ChoiceLevel* previous = playing_.Get(); previous && previous != this) {
        stageInView = previous->stageView && previous->stageView->ActiveSelf();
        previous->Retire();
    }
    playing_ = this;
    // A fresh copy of a stage in view (a retry) keeps the view: no glimpse of the booth
    // before its announcement.
    if (stageInView) SetShown(stageView, true);

    // The menu shows the booth's rule board before Play: a choice level has no rule, so
    // the board is its title card.
    ui->ShowTitleCard(condition);
    SetShown(ui->levelC_Panel, true);
    btn1 = ui->levelC_Btn1;
    btn2 = ui->levelC_Btn2;
    btn3 = ui->levelC_Btn3;
    if (gw::Button* ok = ui->lvC1_OkBtn.Get()) {
        ok->Object().SetActive(true);
        ok->AddListener(this, kOkHandler, [this] { OnOkBtnClick(); });
        ok->Object().SetActive(false);
    }
    const std::pair<gw::Button*, gw::SpriteRef> answers[] = {
        {btn1.Get(), btnSprite1}, {btn2.Get(), btnSprite2}, {btn3.Get(), btnSprite3}};
    void (ChoiceLevel::*const handlers[])() = {&ChoiceLevel::OnBtn1Click, &ChoiceLevel::OnBtn2Click,
                                               &ChoiceLevel::OnBtn3Click};
    for (int i = 0; i < 3; ++i) {
        gw::Button* button = answers[i].first;
        if (!button) continue;
        auto handler = handlers[i];
        button->AddListener(this, kAnswerHandlers[i], [this, handler] { (this->*handler)(); });
        ui->SetSprite(button->Object().Get<gw::Image>(), answers[i].second);
        button->Object().SetActive(false);
    }
    Subscribe();
}

void ChoiceLevel::OnDestroy() {
    // Gone with nothing to follow it: its widgets would stay up with no one to answer them.
    // A choice level that replaced it has taken them over and keeps them as they are.
    if (playing_.Get() == this)
        if (UIManager* ui = UIManager::instance.Get()) {
            SetShown(ui->levelC_Panel, false);
            SetWidgetShown(ui->lvC1_OkBtn, false);
            SetShown(ui->tempBuildings, false);
        }
    Retire();
}

void ChoiceLevel::Subscribe() {
    if (subscribed_) return;
    EventCenter::AddListener(EventCenterType::LevelCStart,
                             CallBack<>(this, &ChoiceLevel::LevelCStart));
    subscribed_ = true;
}

void ChoiceLevel::Retire() {
    if (subscribed_) {
        EventCenter::RemoveListener(EventCenterType::LevelCStart,
                                    CallBack<>(this, &ChoiceLevel::LevelCStart));
        subscribed_ = false;
    }
    if (UIManager* ui = UIManager::instance.Get()) {
        if (gw::Button* ok = ui->lvC1_OkBtn.Get()) ok->RemoveListener(this, kOkHandler);
        const gw::Ref<gw::Button>* buttons[] = {&btn1, &btn2, &btn3};
        for (int i = 0; i < 3; ++i)
            if (gw::Button* b = buttons[i]->Get()) b->RemoveListener(this, kAnswerHandlers[i]);
    }
    if (playing_.Get() == this) playing_ = nullptr;
}

void ChoiceLevel::LevelCStart() {
    UIManager* ui = UIManager::instance.Get();
    if (gw::Text* text = conditionText.Get()) text->text = condition;
    if (ui) SetWidgetShown(ui->lvC1_OkBtn, true);
    if (ui) SetWidgetShown(ui->levelC_Question, false);
    GameManager::gameState = GameState::Play;
    SetShown(kanban, true);
    if (ui) SetShown(ui->tempBuildings, true);
    SetShown(stageView, true);
}

void ChoiceLevel::OnOkBtnClick() {
    UIManager* ui = UIManager::instance.Get();
    if (ui) SetWidgetShown(ui->lvC1_OkBtn, false);
    SetShown(kanban, false);
    if (gw::Text* question = ui ? ui->levelC_Question.Get() : nullptr) {
        question->text = condition;
        SetWidgetShown(ui->levelC_Question, true);
    }
    SetWidgetShown(btn1, true);
    SetWidgetShown(btn2, true);
    SetWidgetShown(btn3, true);
    if (playback) PlayCues(playback->script.onOk);
}

void ChoiceLevel::Answer(int answer) {
    // Hiding the panel hides its answer buttons: only one answer is ever taken.
    if (UIManager* ui = UIManager::instance.Get()) SetShown(ui->levelC_Panel, false);
    if (!playback || answer < 1 || answer > static_cast<int>(playback->script.answers.size()))
        return;
    const ChoiceAnswer& outcome = playback->script.answers[static_cast<size_t>(answer - 1)];
    PlayCues(outcome.cues);
    // The outcome's timers belong to the level: a level that is gone ends nothing.
    if (outcome.passes)
        After(outcome.endAt, [this] { LevelPass(); });
    else
        After(outcome.endAt, [this] { LevelFail(); });
}

void ChoiceLevel::PlayCues(const std::vector<ChoiceCue>& cues) {
    // The cues of one moment run together, in the order the sheet lists them.
    for (size_t first = 0; first < cues.size();) {
        size_t end = first + 1;
        while (end < cues.size() && cues[end].at == cues[first].at) ++end;
        if (cues[first].at <= 0.0f)
            RunCues(cues, first, end);
        else
            After(cues[first].at, [this, &cues, first, end] { RunCues(cues, first, end); });
        first = end;
    }
}

void ChoiceLevel::RunCues(const std::vector<ChoiceCue>& cues, size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) RunCue(cues[i]);
}

void ChoiceLevel::RunCue(const ChoiceCue& cue) {
    if (!cue.show.empty()) Show(Find(cue.show));
    if (!cue.hide.empty()) Hide(Find(cue.hide));
    if (!cue.play.empty()) {
        gw::SceneObject* member = Find(cue.play);
        if (!cue.clip.empty()) Play(member, cue.clip);
        if (playback)
            if (auto face = playback->faces.find(cue.face); face != playback->faces.end())
                SetFace(member, face->second);
    }
    if (!cue.verb.empty())
        if (auto verb = verbs_.find(cue.verb); verb != verbs_.end()) verb->second();
}

void ChoiceLevel::LevelPass() {
    GameManager::gameMode = GameMode::Normal;
    gw::Log("过关============================");
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    SetShown(ui->tempBuildings, false);
    if (gw::Image* bar = ui->fillImage.Get()) bar->fillAmount = 1.0f;
    ui->GamePass();
}

void ChoiceLevel::LevelFail() {
    gw::Log("失败============================");
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    SetShown(ui->tempBuildings, false);
    if (gw::Image* bar = ui->fillImage.Get()) bar->fillAmount = 0.0f;
    ui->GameFail();
}

void ChoiceLevel::Show(const Node& object) {
    SetShown(object, true);
}

void ChoiceLevel::Hide(const Node& object) {
    SetShown(object, false);
}

void ChoiceLevel::Play(const Node& character, const std::string& trigger) {
    gw::SceneObject* o = character.Get();
    if (!o) return;
    if (gw::Animator* animator = o->GetInChildren<gw::Animator>(true))
        animator->SetTrigger(trigger);
}

void ChoiceLevel::SetFace(const Node& character, const gw::Material& expression) {
    gw::SceneObject* o = character.Get();
    if (!o) return;
    gw::MeshRenderer* mesh = o->GetInChildren<gw::MeshRenderer>(true);
    if (mesh && mesh->SlotCount() > 2) mesh->Slot(2).CopyPropertiesFrom(expression);
}

void ChoiceLevel::SetBlackMat(const Node& target, const gw::Material& blackMaterial) {
    gw::SceneObject* o = target.Get();
    if (!o) return;
    std::vector<gw::MeshRenderer*> meshes;
    o->GetAllInChildren(meshes, true);
    for (gw::MeshRenderer* mesh : meshes) {
        const size_t slots = mesh->SlotCount() > 1 ? 2 : mesh->SlotCount();
        for (size_t i = 0; i < slots; ++i) mesh->Slot(i).CopyPropertiesFrom(blackMaterial);
    }
}
