#include "game/content/choice/ChoiceLevels.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/content/UiKit.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/content/choice/ChoiceProps.h"
#include "game/core/LevelTable.h"
#include "game/core/UIManager.h"
#include "game/levels/ChoiceCamera.h"
#include "game/levels/LvC1.h"
#include "game/levels/LvC2.h"
#include "game/levels/LvC3.h"
#include "game/levels/LvC4.h"
#include "game/levels/LvC5.h"
#include "game/levels/LvC6.h"
#include "game/levels/OverHeadEmoji.h"
#include "game/levels/PropMotion.h"

namespace {

using choice_art::Emoji;
using choice_art::Expression;
using choice_art::FaceMaterial;
using choice_cast::BuildCharacter;
using choice_cast::Role;
using choice_props::BuildProp;
using choice_props::Prop;
using glm::vec3;
using glm::vec4;

// The stages stand far to the side of the checkpoint, out of each other's sight.
constexpr vec3 kStageOffset{240.0f, 0.0f, 0.0f};
// Close enough that the cast fills the stage's width; the front hedges fill the bottom.
constexpr vec3 kEye{0.1f, 3.0f, 10.8f};
constexpr vec3 kTarget{0.1f, 1.3f, 0.0f};
constexpr float kFieldOfView = 46.0f;
// The level's own overlays draw under the game's screens.
constexpr int kOverlayOrder = -5;

// What an emoji over a character follows: its body, so the emoji moves as it does.
gw::SceneObject* Head(const ChoiceLevel::Node& character) {
    return character->FindChild("Body");
}

struct Stage {
    gw::SceneObject* set = nullptr;  // characters and props go here
};

Stage BuildStage(gw::SceneObject& root, ChoiceLevel& level, vec4 ground) {
    Stage stage;
    stage.set = root.AddChild("stage");
    stage.set->SetLocalPosition(kStageOffset);
    choice_props::BuildStageSet(*stage.set, ground);
    choice_props::BuildBackdropTown(*stage.set, "town");

    gw::SceneObject* view = stage.set->AddChild("stageView");
    view->SetLocalPosition(kEye);
    auto* camera = view->Add<ChoiceCamera>();
    camera->fieldOfView = kFieldOfView;
    camera->Aim(kTarget);
    view->SetActive(false);
    level.stageView = view;

    using uikit::Place;
    gw::SceneObject* overlay = uikit::MakeCanvas(root, "kanbanCanvas", kOverlayOrder);
    gw::Image* board =
        uikit::MakePanel(overlay, "kanban", uikit::AtTop({0.0f, -170.0f}, {980.0f, 400.0f}),
                         {0.62f, 0.4f, 0.22f, 1.0f}, 40.0f);
    board->raycastTarget = false;
    gw::Image* face = uikit::MakePanel(&board->Object(), "Face", Place{{0, 0}, {900, 320}},
                                       uikit::color::kCream, 28.0f);
    face->raycastTarget = false;
    level.conditionText =
        uikit::MakeText(&face->Object(), "conditionText", "", Place{{0, 0}, {840, 280}}, 56.0f);
    level.kanban = uikit::Hidden(&board->Object());
    return stage;
}

// A small overlay with emojis over the heads of the cast, hidden until an outcome shows it.
gw::SceneObject* EmojiCanvas(gw::SceneObject& root, const std::string& name,
                             const std::vector<std::pair<Emoji, gw::SceneObject*>>& emojis) {
    gw::SceneObject* canvas = uikit::MakeCanvas(root, name, kOverlayOrder);
    int i = 0;
    for (const auto& [emoji, character] : emojis) {
        gw::Image* image = uikit::MakeImage(canvas, "emoji " + std::to_string(++i),
                                            uikit::At({0.0f, 0.0f}, {150.0f, 150.0f}),
                                            uikit::color::kWhite, choice_art::EmojiSprite(emoji));
        image->raycastTarget = false;
        auto* follow = image->Object().Add<OverHeadEmoji>();
        follow->target = character;
        // Over the head, and out of the way of the face.
        follow->offset = {0.0f, 2.25f, 0.0f};
    }
    return uikit::Hidden(canvas);
}

void SetPictures(ChoiceLevel& level, int number) {
    level.btnSprite1 = choice_art::AnswerPicture(number, 1);
    level.btnSprite2 = choice_art::AnswerPicture(number, 2);
    level.btnSprite3 = choice_art::AnswerPicture(number, 3);
}

// Where the guard of every stage stands: front left, turned to the visitors.
constexpr vec3 kPolice{-1.5f, 0.0f, 1.1f};
constexpr float kPoliceYaw = 45.0f;
// In the guard's hands.
constexpr vec3 kHeld{-1.05f, 0.95f, 1.5f};
constexpr vec3 kReward{-0.4f, 0.0f, 2.2f};

void BuildLvC1(gw::SceneObject& root) {
    auto* level = root.Add<LvC1>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.55f, 0.78f, 0.4f, 1.0f}).set;
    const vec3 soldier1{2.4f, 0.0f, -1.8f}, soldier2{-0.5f, 0.0f, -2.2f};
    level->king = BuildCharacter(set, "king", Role::DinoKing, {0.9f, 0.0f, -0.5f}, -25.0f);
    level->soldier1 = BuildCharacter(set, "soldier1", Role::Soldier, soldier1, -20.0f);
    level->soldier2 = BuildCharacter(set, "soldier2", Role::Soldier, soldier2, -5.0f);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->cow = BuildCharacter(set, "cow", Role::Cow, {-3.6f, 0.0f, 0.1f}, 90.0f);
    level->cow->SetActive(false);
    level->beef = BuildProp(set, "beef", Prop::Beef, {-0.1f, 0.0f, 0.7f});
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    level->dinosaur =
        BuildProp(set, "dinosaur", Prop::Dinosaur, {-1.9f, 0.0f, -2.0f}, 50.0f, 0.85f);
    gw::SceneObject* plane = BuildProp(set, "feiji", Prop::Plane, {-5.0f, 4.0f, -1.5f}, 0.0f, 1.1f);
    plane->Get<PropMotion>()->travel = {9.0f, 0.6f, 0.0f};
    plane->Get<PropMotion>()->travelTime = 2.6f;
    level->feiji = plane;
    level->emojiCanvas =
        EmojiCanvas(root, "emojiCanvas",
                    {{Emoji::Angry, Head(level->soldier1)}, {Emoji::Angry, Head(level->soldier2)}});
    level->dieMaterial = FaceMaterial(Expression::Dead);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    level->shockMaterial2 = FaceMaterial(Expression::Scared);
    level->angryMaterial = FaceMaterial(Expression::Angry);
    level->happyMaterial = FaceMaterial(Expression::Happy);
    level->happyMaterial2 = FaceMaterial(Expression::Laugh);
    SetPictures(*level, 1);
}

void BuildLvC2(gw::SceneObject& root) {
    auto* level = root.Add<LvC2>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.85f, 0.78f, 0.55f, 1.0f}).set;
    const vec3 pirate{0.8f, 0.0f, -0.4f};
    level->haidao = BuildCharacter(set, "haidao", Role::Pirate, pirate, -35.0f);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->idCard =
        BuildProp(set, "idCard", Prop::IdCard, kHeld + vec3(0.1f, 0.2f, 0.1f), kPoliceYaw);
    level->baoxiang = BuildProp(set, "baoxiang", Prop::Chest, {-0.3f, 0.0f, 0.6f}, 20.0f);
    level->jubuling = BuildProp(set, "jubuling", Prop::Giant, {-2.3f, 0.0f, -2.6f}, 30.0f);
    level->laolong = BuildProp(set, "laolong", Prop::Dragon, {2.2f, 0.6f, -3.0f}, -30.0f);
    level->dapao = BuildProp(set, "dapao", Prop::Cannon, {2.4f, 0.0f, 0.4f}, -110.0f);
    // The sword is in the pirate's hand, so it swings with his arm.
    gw::SceneObject* hand = level->haidao->FindChild("Body/ArmR");
    level->wuqi = BuildProp(*hand, "wuqi", Prop::Sword, {0.0f, -0.5f, 0.1f});
    level->wuqi->SetLocalEuler({90.0f, 0.0f, 0.0f});
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    gw::SceneObject* close = set.AddChild("camera2");
    close->SetLocalPosition({5.5f, 2.0f, 4.5f});
    auto* closeUp = close->Add<ChoiceCamera>();
    closeUp->fieldOfView = 40.0f;
    closeUp->Aim({0.8f, 1.2f, 0.0f});
    level->camera2 = uikit::Hidden(close);
    level->emojiCanvas = EmojiCanvas(root, "emojiCanvas", {{Emoji::Angry, Head(level->haidao)}});
    level->haMaterial = FaceMaterial(Expression::Mocking);
    level->huaixiaoMaterial = FaceMaterial(Expression::Smirk);
    level->dieMaterial = FaceMaterial(Expression::Dead);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    SetPictures(*level, 2);
}

void BuildLvC3(gw::SceneObject& root) {
    auto* level = root.Add<LvC3>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.5f, 0.6f, 0.7f, 1.0f}).set;
    const vec3 alien{0.8f, 0.0f, -0.4f};
    level->alien = BuildCharacter(set, "alien", Role::Alien, alien, -35.0f);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->xianhua = BuildProp(set, "xianhua", Prop::Flowers, kHeld, kPoliceYaw);
    level->water = BuildProp(set, "water", Prop::WaterGlass, kHeld, kPoliceYaw);
    level->shoukao =
        BuildProp(set, "shoukao", Prop::Handcuffs, kHeld + vec3(0.1f, 0.1f, 0.0f), kPoliceYaw);
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    // The saucer he came in waits behind him; an angry guest calls it over the guard.
    gw::SceneObject* parked = BuildProp(set, "ufo", Prop::Saucer, {2.8f, 0.5f, -3.2f});
    parked->SetActive(true);
    level->ufo = parked;
    gw::SceneObject* flying = BuildProp(set, "ufo2", Prop::SaucerTakingOff, {2.8f, 1.2f, -3.2f});
    flying->Get<PropMotion>()->travel = kPolice + vec3(0.0f, 4.2f, 0.0f) - vec3(2.8f, 1.2f, -3.2f);
    flying->Get<PropMotion>()->travelTime = 1.5f;
    level->ufo2 = flying;
    level->emojiCanvas = EmojiCanvas(root, "emojiCanvas", {{Emoji::Question, Head(level->alien)}});
    level->emojiCanvas2 = EmojiCanvas(root, "emojiCanvas2", {{Emoji::Angry, Head(level->alien)}});
    level->happyMaterial = FaceMaterial(Expression::Happy);
    level->happyMaterial2 = FaceMaterial(Expression::Laugh);
    level->faintMaterial = FaceMaterial(Expression::Faint);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    level->shockMaterial2 = FaceMaterial(Expression::Scared);
    level->eyiMaterial = FaceMaterial(Expression::Disgust);
    level->angryMaterial = FaceMaterial(Expression::Angry);
    SetPictures(*level, 3);
}

void BuildLvC4(gw::SceneObject& root) {
    auto* level = root.Add<LvC4>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.7f, 0.72f, 0.74f, 1.0f}).set;
    level->normalMan =
        BuildCharacter(set, "normalMan", Role::NormalMan, {1.9f, 0.0f, -0.6f}, -30.0f);
    level->bombMan = BuildCharacter(set, "bombMan", Role::BombMan, {0.3f, 0.0f, -1.0f}, -10.0f);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->bomb = BuildProp(set, "bomb", Prop::Bomb, {0.5f, 0.0f, -0.2f}, 0.0f, 1.2f);
    // The bomb goes off as it goes: a blast over the cast while they blacken.
    level->bomb->Get<PropMotion>()->afterward =
        BuildProp(set, "blast", Prop::Explosion, {0.5f, 0.0f, 0.0f}, 0.0f, 1.6f);
    level->laolong = BuildProp(set, "laolong", Prop::Dragon, {2.6f, 0.8f, -3.0f}, -35.0f);
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    level->happyMaterial = FaceMaterial(Expression::Happy);
    level->huaixiaoMat = FaceMaterial(Expression::Smirk);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    level->weiquMat = FaceMaterial(Expression::Aggrieved);
    level->yunMat = FaceMaterial(Expression::Dizzy);
    level->blackMaterial = choice_art::BlackMaterial();
    SetPictures(*level, 4);
}

void BuildLvC5(gw::SceneObject& root) {
    auto* level = root.Add<LvC5>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.62f, 0.7f, 0.8f, 1.0f}).set;
    const vec3 robot{0.8f, 0.0f, -0.4f};
    level->robot = BuildCharacter(set, "robot", Role::Robot, robot, -35.0f, Expression::Dizzy);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->battery = BuildProp(set, "battery", Prop::Battery, {-0.2f, 0.0f, 0.6f});
    level->water =
        BuildProp(set, "water", Prop::Bucket, kHeld + vec3(0.0f, -0.3f, 0.0f), kPoliceYaw);
    level->hammer =
        BuildProp(set, "hammer", Prop::Hammer, kHeld + vec3(0.0f, -0.2f, 0.0f), kPoliceYaw);
    level->sparks = BuildProp(set, "sparks", Prop::Sparks, robot, 0.0f, 1.1f);
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    level->emojiCanvas = EmojiCanvas(root, "emojiCanvas", {{Emoji::Angry, Head(level->robot)}});
    level->happyMaterial = FaceMaterial(Expression::Happy);
    level->huaixiaoMaterial = FaceMaterial(Expression::Smirk);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    level->angryMaterial = FaceMaterial(Expression::Angry);
    level->dieMaterial = FaceMaterial(Expression::Dead);
    level->blackMaterial = choice_art::BlackMaterial();
    SetPictures(*level, 5);
}

void BuildLvC6(gw::SceneObject& root) {
    auto* level = root.Add<LvC6>();
    gw::SceneObject& set = *BuildStage(root, *level, {0.6f, 0.8f, 0.55f, 1.0f}).set;
    const vec3 queen{0.7f, 0.0f, -0.8f}, soldier{2.3f, 0.0f, -1.6f};
    level->queen = BuildCharacter(set, "queen", Role::Queen, queen, -30.0f);
    level->soldier = BuildCharacter(set, "soldier", Role::Soldier, soldier, -30.0f);
    level->police = BuildCharacter(set, "police", Role::Police, kPolice, kPoliceYaw);
    level->firecracker = BuildProp(set, "firecracker", Prop::Firecrackers, {-0.2f, 0.0f, 0.5f});
    level->boom = BuildProp(set, "boom", Prop::Explosion, {-0.2f, 0.0f, 0.4f});
    level->banana = BuildProp(set, "banana", Prop::BananaPeel, {0.3f, 0.0f, 0.2f}, 0.0f, 1.4f);
    level->carpet = BuildProp(set, "carpet", Prop::RedCarpet, {0.7f, 0.0f, -1.6f}, -30.0f);
    level->goldBag = BuildProp(set, "goldBag", Prop::GoldBag, kReward);
    level->emojiCanvas = EmojiCanvas(root, "emojiCanvas", {{Emoji::Hearts, Head(level->queen)}});
    level->emojiCanvas2 = EmojiCanvas(root, "emojiCanvas2", {{Emoji::Angry, Head(level->soldier)}});
    level->happyMaterial = FaceMaterial(Expression::Happy);
    level->happyMaterial2 = FaceMaterial(Expression::Laugh);
    level->shockMaterial = FaceMaterial(Expression::Shock);
    level->angryMaterial = FaceMaterial(Expression::Angry);
    level->faintMaterial = FaceMaterial(Expression::Faint);
    level->dieMaterial = FaceMaterial(Expression::Dead);
    SetPictures(*level, 6);
}

}  // namespace

gw::Template MakeChoiceLevel(int number) {
    using Build = void (*)(gw::SceneObject&);
    static constexpr Build kBuilders[] = {BuildLvC1, BuildLvC2, BuildLvC3,
                                          BuildLvC4, BuildLvC5, BuildLvC6};
    const int index = number >= 1 && number <= kChoiceLevelCount ? number - 1 : 0;
    return gw::Template{"LvC" + std::to_string(index + 1), kBuilders[index], true};
}

std::optional<gw::Template> ChoiceLevelTemplate(const std::string& className) {
    for (int number = 1; number <= kChoiceLevelCount; ++number)
        if (className == "LvC" + std::to_string(number)) return MakeChoiceLevel(number);
    return std::nullopt;
}

std::vector<gw::Template> WithChoiceLevels(const std::vector<gw::Template>& inspectionLevels) {
    std::vector<gw::Template> levels;
    size_t next = 0;
    for (const LevelRecord& record : LevelTable::Game().Levels()) {
        if (record.IsChoice()) {
            if (auto choice = ChoiceLevelTemplate(record.className)) levels.push_back(*choice);
        } else if (next < inspectionLevels.size()) {
            levels.push_back(inspectionLevels[next++]);
        } else {
            return levels;
        }
    }
    while (next < inspectionLevels.size()) levels.push_back(inspectionLevels[next++]);
    return levels;
}

void DressChoiceButtons(UIManager& ui) {
    gw::Ref<gw::Button>* buttons[] = {&ui.levelC_Btn1, &ui.levelC_Btn2, &ui.levelC_Btn3};
    for (int i = 0; i < 3; ++i) {
        gw::Button* button = buttons[i]->Get();
        if (!button) continue;
        gw::SceneObject& o = button->Object();
        if (gw::SceneObject* label = o.FindChild("Text")) label->SetActive(false);
        if (auto* image = o.Get<gw::Image>()) {
            image->color = uikit::color::kWhite;
            image->type = gw::Image::Type::Simple;
            image->outlineWidth = 0.0f;
            image->shadowOffset = glm::vec2(0.0f);
        }
        if (auto* rect = o.Get<gw::RectTransform>()) {
            rect->sizeDelta = {310.0f, 310.0f};
            rect->SetAnchoredPosition({-340.0f + 340.0f * static_cast<float>(i), -520.0f});
        }
    }
}
