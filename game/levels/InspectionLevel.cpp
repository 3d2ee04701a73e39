/*
 * Walks a queue of visitors with one shared index, changeIndex: Check judges the visitor at that
 * index and Change moves to the next or ends the level. UseRecord has to come first, because the
 * lifecycle hooks read the record to decide which of them starts the level and which lets go of
 * it. Verdicts and advances arrive as events, and the UI manager works out each new score, which
 * is kept in getPoint.
 */
#include "game/levels/InspectionLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/Constants.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

void InspectionLevel::UseRecord(const LevelRecord& record) {
    data_ = record.rules;
    levelCondition = data_.levelCondition;
    nameList = record.names;
    TakeReadings(record.readings);
}

void InspectionLevel::OnCreate() {
    Subscribe();
}

void InspectionLevel::OnEnable() {
    if (data_.start == StartHook::WhenEnabled) {
        // On the first enable OnCreate has already subscribed; this serves a level enabled again
        // after a disable dropped its listeners. The flag keeps the same handlers from being added
        // twice.
        if (!subscribed_) Subscribe();
        StartLevel();
    }
}

void InspectionLevel::OnStart() {
    if (data_.start == StartHook::AtStart) StartLevel();
}

void InspectionLevel::OnDisable() {
    // Just one of the two removal hooks acts for a given record, so a level removed when destroyed
    // keeps its listeners while disabled.
    if (data_.removal != RemovalHook::WhenDisabled) return;
    Unsubscribe();
    OnRemoved();
}

void InspectionLevel::OnDestroy() {
    if (data_.removal != RemovalHook::WhenDestroyed) return;
    Unsubscribe();
    OnRemoved();
}

void InspectionLevel::Subscribe() {
    EventCenter::AddListener(EventCenterType::Change, CallBack<>(this, &InspectionLevel::Change));
    EventCenter::AddListener(EventCenterType::Check,
                             CallBack<bool, bool>(this, &InspectionLevel::Check));
    subscribed_ = true;
}

void InspectionLevel::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventCenter::RemoveListener(EventCenterType::Change,
                                CallBack<>(this, &InspectionLevel::Change));
    EventCenter::RemoveListener(EventCenterType::Check,
                                CallBack<bool, bool>(this, &InspectionLevel::Check));
}

void InspectionLevel::StartLevel() {
    GameManager::gameMode = GameMode::Normal;
    totalPoint = static_cast<int>(avatarList.size());
    gw::Scene& scene = GetScene();
    // The ID card belongs to the game screen; a card piece that is missing is skipped.
    if (gw::SceneObject* o = scene.FindWithTag(Constants::Avatar))
        avatarImage = o->Get<gw::Image>();
    if (gw::SceneObject* o = scene.FindWithTag(Constants::Photo)) photoImage = o->Get<gw::Image>();
    if (gw::SceneObject* o = scene.FindWithTag(Constants::Name)) nameText = o->Get<gw::Text>();
    ShowVisitor(0);
    OnFirstVisitorShown();
    if (UIManager* ui = UIManager::instance.Get())
        ui->ShowRule(levelCondition, conditionSprite, data_.allowedSign);
}

void InspectionLevel::ShowVisitor(int visitorIndex) {
    // A negative index becomes a huge unsigned value, so the single upper bound test rejects it
    // too. Pictures and names are bounded separately: with 6 pictures and 5 names, visitor 5 gets
    // a picture while the name text stays as it was.
    const auto i = static_cast<size_t>(visitorIndex);
    if (i < avatarList.size()) {
        if (gw::Image* avatar = avatarImage.Get()) avatar->sprite = avatarList[i];
        if (gw::Image* photo = photoImage.Get()) photo->sprite = avatarList[i];
    }
    if (i < nameList.size())
        if (gw::Text* name = nameText.Get()) name->text = nameList[i];
}

// With the set {0, 3}, Only admits 0 and 3, AllBut admits everyone else, and Flagged ignores the
// set and asks the level class.
bool InspectionLevel::Admits(int visitorIndex) const {
    const bool inSet =
        std::find(data_.set.begin(), data_.set.end(), visitorIndex) != data_.set.end();
    switch (data_.form) {
        case AdmitForm::Only:
            return inSet;
        case AdmitForm::AllBut:
            return !inSet;
        case AdmitForm::Flagged:
            return Flag(visitorIndex);
    }
    return false;
}

// Turning away a visitor the rule rejects compares false with false and so scores as right. Uses
// changeIndex as it stands, so a verdict must come before the Change that moves on.
void InspectionLevel::Check(bool accept, bool uncheck) {
    // A visitor let in by the dance or the bribe counts as a right verdict.
    const bool correct = uncheck || accept == Admits(changeIndex);
    if (correct)
        GetPoint();
    else
        LosePoint();
}

void InspectionLevel::Change() {
    gw::Log("changeIndex: " + std::to_string(changeIndex));
    // With 6 pictures, indexes 0 to 4 advance and 5 ends the level. The cast keeps the subtraction
    // signed: an empty list gives -1 and ends at once, where an unsigned size would wrap round.
    if (changeIndex < static_cast<int>(avatarList.size()) - 1) {
        ++changeIndex;
        ShowVisitor(changeIndex);
        OnNextVisitorShown();
        return;
    }
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    ui->gamePass = true;
    OnLevelEnd();
    if (gw::SceneObject* effect = ui->passParticle.Get()) effect->SetActive(true);
    // Owned by nobody: the pass comes even if the level is gone by then.
    gw::Ref<UIManager> target = ui;
    GetScene().timers.After(2.0f, nullptr, [target] {
        if (UIManager* u = target.Get()) u->GamePass();
    });
}

void InspectionLevel::GetPoint() {
    if (UIManager* ui = UIManager::instance.Get()) getPoint = ui->GetPoint(getPoint, totalPoint);
}

void InspectionLevel::LosePoint() {
    if (UIManager* ui = UIManager::instance.Get()) getPoint = ui->LosePoint(getPoint, totalPoint);
}
