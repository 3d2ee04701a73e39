#include "game/content/levels/LevelScenes.h"

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "game/content/Icons.h"
#include "game/content/IdPhotos.h"
#include "game/content/InspectionLevels.h"
#include "game/content/VisitorLook.h"
#include "game/content/levels/LevelCasts.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/FaceManager.h"
#include "game/core/LevelManager.h"
#include "game/levels/Lv10.h"
#include "game/levels/Lv11.h"
#include "game/levels/Lv12.h"
#include "game/levels/Lv13.h"
#include "game/levels/Lv14.h"
#include "game/levels/Lv15.h"
#include "game/levels/Lv16.h"
#include "game/levels/Lv17.h"
#include "game/levels/Lv18.h"
#include "game/levels/Lv19.h"
#include "game/levels/Lv20.h"
#include "game/levels/Lv21.h"
#include "game/levels/Lv22.h"
#include "game/levels/Lv23.h"
#include "game/levels/Lv24.h"
#include "game/levels/Lv3.h"
#include "game/levels/Lv4.h"
#include "game/levels/Lv5.h"
#include "game/levels/Lv6.h"
#include "game/levels/Lv7.h"
#include "game/levels/Lv8.h"
#include "game/levels/Lv9.h"

namespace {

constexpr int kLevelClasses = 24;

// The level script of LvN on the scene's root.
InspectionLevel* AddLevelScript(gw::SceneObject& root, int levelClass) {
    switch (levelClass) {
        case 3:
            return root.Add<Lv3>();
        case 4:
            return root.Add<Lv4>();
        case 5:
            return root.Add<Lv5>();
        case 6:
            return root.Add<Lv6>();
        case 7:
            return root.Add<Lv7>();
        case 8:
            return root.Add<Lv8>();
        case 9:
            return root.Add<Lv9>();
        case 10:
            return root.Add<Lv10>();
        case 11:
            return root.Add<Lv11>();
        case 12:
            return root.Add<Lv12>();
        case 13:
            return root.Add<Lv13>();
        case 14:
            return root.Add<Lv14>();
        case 15:
            return root.Add<Lv15>();
        case 16:
            return root.Add<Lv16>();
        case 17:
            return root.Add<Lv17>();
        case 18:
            return root.Add<Lv18>();
        case 19:
            return root.Add<Lv19>();
        case 20:
            return root.Add<Lv20>();
        case 21:
            return root.Add<Lv21>();
        case 22:
            return root.Add<Lv22>();
        case 23:
            return root.Add<Lv23>();
        case 24:
            return root.Add<Lv24>();
        default:
            return nullptr;
    }
}

gw::SpriteRef RuleIcon(int levelClass) {
    switch (levelClass) {
        case 3:
        case 10:
            return icons::Mask();
        case 4:
            return icons::Glasses();
        case 5:
        case 11:
            return icons::Thermometer();
        case 6:
        case 14:
            return icons::Hat();
        case 7:
        case 18:
            return icons::Paw();
        case 8:
            return icons::EyePatch();
        case 9:
        case 17:
            return icons::Frog();
        case 12:
            return icons::Tentacles();
        case 13:
            return icons::Shirt(false);
        case 15:
            return icons::Blindfold();
        case 16:
            return icons::Mustache();
        case 19:
            return icons::SwappedPhoto();
        case 20:
            return icons::Adult();
        case 21:
            return icons::PoliceBadge();
        case 22:
            return icons::Ghost();
        case 23:
            return icons::Shirt(true);
        case 24:
            return icons::Heart();
        default:
            return nullptr;
    }
}

// Fades every material of a visitor the way the invisible button does.
void MakeSeeThrough(gw::SceneObject& visitor) {
    std::vector<gw::MeshRenderer*> bodies;
    visitor.GetAllInChildren(bodies, true);
    for (gw::MeshRenderer* body : bodies) {
        for (gw::Material& material : body->materials) {
            Lv22::SetMaterialRenderingMode(material, Lv22::RenderingMode::Fade);
            material.SetMainColor(Lv22::kInvisibleColor);
        }
    }
}

// A look without a visitor: the parts of a built visitor, held far under the road, to
// sit for a photo. The visitor shell is switched off before it ever comes alive and goes
// at the end of the first frame, so it never joins the queue.
gw::SceneObject* BuildSitter(gw::SceneObject& root, const VisitorLook& look) {
    gw::SceneObject* sitter = root.AddChild("Sitter");
    sitter->SetLocalPosition({0.0f, -40.0f, 0.0f});
    sitter->SetLocalScale(glm::vec3(look.height));
    gw::SceneObject* shell = BuildVisitor(*sitter, 0, look);
    shell->SetActive(false);
    shell->SetName("Sitter shell");
    if (gw::SceneObject* model = shell->FindChild("Model")) {
        model->SetParent(sitter);
        // Nobody blinks on a photo: the first everyday face.
        FaceManager* faces = FaceManager::instance.Get();
        auto* body = model->GetInChildren<gw::MeshRenderer>(true);
        if (faces && !faces->faceMaterials.empty() && body &&
            body->SlotCount() > PlayerController::kFaceSlot)
            body->Slot(PlayerController::kFaceSlot).CopyPropertiesFrom(faces->faceMaterials[0]);
    }
    shell->Destroy();
    return sitter;
}

void GiveSceneSettings(InspectionLevel& level, gw::SceneObject& root,
                       const std::vector<CastMember>& cast, const IdPhotos& photos) {
    std::vector<std::string> readings;
    for (const CastMember& member : cast) readings.push_back(member.reading);
    if (auto* lv3 = dynamic_cast<Lv3*>(&level)) lv3->respiratorMat = MaskMaterial();
    if (auto* lv10 = dynamic_cast<Lv10*>(&level)) lv10->respiratorMat = MaskMaterial();
    if (auto* lv24 = dynamic_cast<Lv24*>(&level)) lv24->heartMat = HeartMaterial();
    if (auto* lv5 = dynamic_cast<Lv5*>(&level)) lv5->temperatureList = readings;
    if (auto* lv20 = dynamic_cast<Lv20*>(&level)) lv20->ageList = readings;
    if (auto* lv19 = dynamic_cast<Lv19*>(&level)) {
        for (const CastMember& member : cast) {
            if (!member.cardPhoto) continue;
            gw::SceneObject* sitter = BuildSitter(root, *member.cardPhoto);
            lv19->changSprite = gw::Portraits().Take(*sitter, photos.shot);
        }
    }
}

void BuildInspectionLevel(gw::SceneObject& root, int levelClass) {
    // The photos come first: a level that starts as soon as it is enabled finds them taken.
    auto* photos = root.Add<IdPhotos>();
    InspectionLevel* level = AddLevelScript(root, levelClass);
    if (!level) return;
    photos->level = level;
    level->conditionSprite = RuleIcon(levelClass);
    const std::vector<CastMember> cast = LevelCast(levelClass);
    gw::SceneObject* queue = root.AddChild("Queue");
    for (size_t i = 0; i < cast.size(); ++i) {
        const CastMember& member = cast[i];
        gw::SceneObject* visitor = BuildVisitor(*queue, static_cast<int>(i), member.look);
        photos->subjects.push_back(visitor);
        if (member.look.invisible) MakeSeeThrough(*visitor);
        if (auto* traits = visitor->Get<VisitorTraits>()) traits->cardPhoto = member.cardPhoto;
        if (!member.name.empty()) level->nameList.push_back(member.name);
    }
    GiveSceneSettings(*level, root, cast, *photos);
}

}  // namespace

gw::Template InspectionLevelTemplate(int levelClass) {
    if (levelClass == 1) return Lv1Template();
    if (levelClass == 2) return Lv2Template();
    return gw::Template{"Lv" + std::to_string(levelClass), [levelClass](gw::SceneObject& root) {
                            BuildInspectionLevel(root, levelClass);
                        }};
}

std::vector<gw::Template> InspectionLevelTemplates() {
    std::vector<gw::Template> templates;
    for (int n = 1; n <= kLevelClasses; ++n) templates.push_back(InspectionLevelTemplate(n));
    return templates;
}

std::vector<int> InspectionLevelNumbers() {
    std::vector<int> numbers;
    for (int number = 1; static_cast<int>(numbers.size()) < kLevelClasses; ++number)
        if (!LevelManager::IsChoiceLevelNum(number)) numbers.push_back(number);
    return numbers;
}
