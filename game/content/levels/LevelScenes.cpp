#include "game/content/levels/LevelScenes.h"

#include <functional>
#include <map>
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
#include "game/content/levels/RuleMeanings.h"
#include "game/content/levels/VisitorTraits.h"
#include "game/core/FaceManager.h"
#include "game/levels/Lv1.h"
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
#include "game/levels/Lv2.h"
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

// --- The level classes by name ---------------------------------------------------------
// A level of the table whose class is not here is the inspection level template alone.

using AddScript = std::function<InspectionLevel*(gw::SceneObject& root)>;

template <class L>
AddScript Plain() {
    return [](gw::SceneObject& root) -> InspectionLevel* { return root.Add<L>(); };
}
template <class L>
AddScript Masking() {
    return [](gw::SceneObject& root) -> InspectionLevel* {
        L* level = root.Add<L>();
        level->respiratorMat = MaskMaterial();
        return level;
    };
}

const std::map<std::string, AddScript>& InspectionClasses() {
    static const std::map<std::string, AddScript> classes{
        {"Lv1", Plain<Lv1>()},
        {"Lv2", Plain<Lv2>()},
        {"Lv3", Masking<Lv3>()},
        {"Lv4", Plain<Lv4>()},
        {"Lv5", Plain<Lv5>()},
        {"Lv6", Plain<Lv6>()},
        {"Lv7", Plain<Lv7>()},
        {"Lv8", Plain<Lv8>()},
        {"Lv9", Plain<Lv9>()},
        {"Lv10", Masking<Lv10>()},
        {"Lv11", Plain<Lv11>()},
        {"Lv12", Plain<Lv12>()},
        {"Lv13", Plain<Lv13>()},
        {"Lv14", Plain<Lv14>()},
        {"Lv15", Plain<Lv15>()},
        {"Lv16", Plain<Lv16>()},
        {"Lv17", Plain<Lv17>()},
        {"Lv18", Plain<Lv18>()},
        {"Lv19", Plain<Lv19>()},
        {"Lv20", Plain<Lv20>()},
        {"Lv21", Plain<Lv21>()},
        {"Lv22", Plain<Lv22>()},
        {"Lv23", Plain<Lv23>()},
        {"Lv24",
         [](gw::SceneObject& root) -> InspectionLevel* {
             Lv24* level = root.Add<Lv24>();
             level->heartMat = HeartMaterial();
             return level;
         }},
    };
    return classes;
}

InspectionLevel* AddLevelScript(gw::SceneObject& root, const std::string& className) {
    auto found = InspectionClasses().find(className);
    if (found != InspectionClasses().end()) return found->second(root);
    return root.Add<InspectionLevel>();
}

// --- Rule icons and props by the names the table gives them ----------------------------

const std::map<std::string, gw::SpriteRef (*)()>& RuleIcons() {
    static const std::map<std::string, gw::SpriteRef (*)()> icons{
        {"bow tie", BowTieSprite},
        {"octopus", TentacleSprite},
        {"mask", icons::Mask},
        {"glasses", icons::Glasses},
        {"thermometer", icons::Thermometer},
        {"hat", icons::Hat},
        {"paw", icons::Paw},
        {"eye patch", icons::EyePatch},
        {"frog", icons::Frog},
        {"tentacles", icons::Tentacles},
        {"casual shirt", [] { return icons::Shirt(false); }},
        {"red shirt", [] { return icons::Shirt(true); }},
        {"blindfold", icons::Blindfold},
        {"mustache", icons::Mustache},
        {"swapped photo", icons::SwappedPhoto},
        {"adult", icons::Adult},
        {"police badge", icons::PoliceBadge},
        {"ghost", icons::Ghost},
        {"heart", icons::Heart},
    };
    return icons;
}

gw::SpriteRef RuleIcon(const std::string& name) {
    auto found = RuleIcons().find(name);
    return found == RuleIcons().end() ? nullptr : found->second();
}

const std::map<std::string, void (*)(gw::SceneObject&)>& LevelProps() {
    static const std::map<std::string, void (*)(gw::SceneObject&)> props{
        {"formal day", AddFormalDayProps}, {"saucer", AddSaucerProps}};
    return props;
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

void BuildInspectionLevel(gw::SceneObject& root, const LevelRecord& record,
                          const std::vector<CastMember>& cast) {
    // The photos come first: a level that starts as soon as it is enabled finds them taken.
    auto* photos = root.Add<IdPhotos>();
    InspectionLevel* level = AddLevelScript(root, record.className);
    level->UseRecord(record);
    photos->level = level;
    level->conditionSprite = RuleIcon(record.icon);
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
    auto props = LevelProps().find(record.props);
    if (props != LevelProps().end()) props->second(root);
}

}  // namespace

gw::Template InspectionLevelTemplate(const LevelRecord& record) {
    std::vector<CastMember> cast = LevelCast(record);
    return gw::Template{record.className, [record, cast](gw::SceneObject& root) {
                            BuildInspectionLevel(root, record, cast);
                        }};
}

gw::Template InspectionLevelTemplate(int levelClass) {
    const std::string className = "Lv" + std::to_string(levelClass);
    const LevelRecord* record = LevelTable::Game().Find(className);
    if (!record || record->IsChoice()) return gw::Template{className, [](gw::SceneObject&) {}};
    return InspectionLevelTemplate(*record);
}

gw::Template Lv1Template() {
    return InspectionLevelTemplate(1);
}

gw::Template Lv2Template() {
    return InspectionLevelTemplate(2);
}

std::vector<gw::Template> LevelTemplates(const LevelTable& table) {
    // What the game's table names that the content lacks is said once, when the game
    // first makes its levels (the table's own faults were said as it was read).
    if (&table == &LevelTable::Game()) {
        static const bool said = [&table] {
            for (const std::string& problem : CheckTableContent(table))
                gw::Log("level table: " + problem);
            return true;
        }();
        (void)said;
    }
    std::vector<gw::Template> templates;
    for (const LevelRecord& record : table.Levels()) {
        if (!record.IsChoice()) {
            templates.push_back(InspectionLevelTemplate(record));
            continue;
        }
        if (auto choice = ChoiceLevelTemplate(record)) templates.push_back(*choice);
    }
    return templates;
}

std::vector<std::string> CheckTableContent(const LevelTable& table) {
    std::vector<std::string> problems;
    for (const LevelRecord& record : table.Levels()) {
        const std::string& name = record.className;
        if (record.IsChoice()) {
            for (const std::string& line : CheckChoiceLevel(record)) problems.push_back(line);
            continue;
        }
        if (IsChoiceClass(name))
            problems.push_back(name + " class: a choice level's class on an inspection level");
        if (!RuleIcons().count(record.icon))
            problems.push_back(name + " icon: no rule icon \"" + record.icon + "\"");
        if (!MeaningNamed(record.meaning))
            problems.push_back(name + " meaning: no rule meaning \"" + record.meaning + "\"");
        if (!record.props.empty() && !LevelProps().count(record.props))
            problems.push_back(name + " props: no props \"" + record.props + "\"");
        LevelCast(record, &problems);
    }
    return problems;
}
