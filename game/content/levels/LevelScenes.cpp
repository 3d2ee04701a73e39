#include "game/content/levels/LevelScenes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "game/content/Icons.h"
#include "game/content/IdPhotos.h"
#include "game/content/InspectionLevels.h"
#include "game/content/VisitorLook.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/content/levels/LevelCasts.h"
#include "game/content/levels/LevelClasses.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/RuleMeanings.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/FaceManager.h"
#include "game/levels/Lv22.h"

namespace {

// Fades every material of a visitor the way the invisible button does.
void MakeSeeThrough(gw::SceneObject& visitor) {
    std::vector<gw::MeshRenderer*> bodies;
    visitor.GetAllInChildren(bodies, true);
    for (gw::MeshRenderer* body : bodies) {
        // Goes through every material slot, since a slot left out would keep its solid look on an
        // otherwise faded body.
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
    // The height is set on the sitter because the model is moved from the shell to the sitter
    // below.
    sitter->SetLocalScale(glm::vec3(look.height));
    gw::SceneObject* shell = BuildVisitor(*sitter, 0, look);
    shell->SetActive(false);
    shell->SetName("Sitter shell");
    // The model has to leave the shell before the shell is destroyed, or it would go with it and
    // leave nothing to photograph.
    if (gw::SceneObject* model = shell->FindChild("Model")) {
        model->SetParent(sitter);
        // Nobody blinks on a photo: the first everyday face.
        FaceManager* faces = FaceManager::instance.Get();
        // The face is replaced only when there is a manager with at least one face and the body
        // has a face slot; otherwise the model keeps the face it was built with. The slot count is
        // compared first because the slot is reached by index.
        auto* body = model->GetInChildren<gw::MeshRenderer>(true);
        if (faces && !faces->faceMaterials.empty() && body &&
            body->SlotCount() > PlayerController::kFaceSlot)
            body->Slot(PlayerController::kFaceSlot).CopyPropertiesFrom(faces->faceMaterials[0]);
    }
    shell->Destroy();
    return sitter;
}

void BuildInspectionLevel(gw::SceneObject& root, const LevelRecord& record,
                          const std::vector<CastMember>& cast) {
    // The photos come first: a level that starts as soon as it is enabled finds them taken.
    auto* photos = root.Add<IdPhotos>();
    InspectionLevel* level = AddInspectionScript(root, record);
    photos->level = level;
    const icons::RuleIcon* icon = icons::RuleIcons().Find(record.icon);
    level->conditionSprite = icon ? icon->paint() : nullptr;
    gw::SceneObject* queue = root.AddChild("Queue");
    for (size_t i = 0; i < cast.size(); ++i) {
        const CastMember& member = cast[i];
        gw::SceneObject* visitor = BuildVisitor(*queue, static_cast<int>(i), member.look);
        photos->subjects.push_back(visitor);
        if (member.look.invisible) MakeSeeThrough(*visitor);
        if (auto* traits = visitor->Get<VisitorTraits>()) traits->cardPhoto = member.cardPhoto;
    }
    // A card that carries somebody else's face: the level with the swapped photo shows it.
    for (size_t i = 0; i < cast.size(); ++i) {
        if (!cast[i].cardPhoto) continue;
        gw::SceneObject* sitter = BuildSitter(root, *cast[i].cardPhoto);
        level->TakeSwappedPhoto(static_cast<int>(i), gw::Portraits().Take(*sitter, photos->shot));
    }
    if (const LevelProps* props = LevelPropSets().Find(record.props)) props->add(root);
}

}  // namespace

gw::Template InspectionLevelTemplate(const LevelRecord& record) {
    return InspectionLevelTemplate(record, LevelCast(record));
}

gw::Template InspectionLevelTemplate(const LevelRecord& record, std::vector<CastMember> cast) {
    return gw::Template{record.className, [record, cast = std::move(cast)](gw::SceneObject& root) {
                            BuildInspectionLevel(root, record, cast);
                        }};
}

gw::Template InspectionLevelTemplate(int levelClass) {
    const std::string className = "Lv" + std::to_string(levelClass);
    for (const LevelList::Level& level : LevelList::Game().Levels())
        if (level.record->className == className && !level.record->IsChoice() && level.scene)
            return *level.scene;
    return gw::Template{className, [](gw::SceneObject&) {}};
}

gw::Template Lv1Template() {
    return InspectionLevelTemplate(1);
}

gw::Template Lv2Template() {
    return InspectionLevelTemplate(2);
}

std::vector<std::string> CheckInspectionContent(const LevelRecord& record) {
    std::vector<std::string> problems;
    const std::string& name = record.className;
    if (IsChoiceClass(name))
        problems.push_back(name + " class: a choice level's class on an inspection level");
    if (!icons::RuleIcons().Has(record.icon))
        problems.push_back(name + " icon: " + icons::RuleIcons().Missing(record.icon));
    if (!MeaningNamed(record.meaning))
        problems.push_back(name + " meaning: " + RuleMeanings().Missing(record.meaning));
    if (!record.props.empty() && !LevelPropSets().Has(record.props))
        problems.push_back(name + " props: " + LevelPropSets().Missing(record.props));
    return problems;
}
