/*
 * Turns a choice record into a template that builds its level when run, and checks such records
 * for names the content lacks. Making a template stores a copy of the script in a playback, which
 * every run of that template shares. A run puts the stage, cast, props, views and emoji overlays
 * under the root it is given, then notes their meshes and pictures so a rerun finds them made.
 * Building skips what it can't find, while the check walks the same script and reports it as text.
 * The remaining functions place choice levels among the inspection levels and restyle the three
 * answer buttons.
 */
#include "game/content/choice/ChoiceLevels.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/UiKit.h"
#include "game/content/Vocabulary.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/content/choice/ChoiceProps.h"
#include "game/content/choice/ChoiceStages.h"
#include "game/content/levels/LevelClasses.h"
#include "game/core/LevelTable.h"
#include "game/core/UIManager.h"
#include "game/levels/ChoiceCamera.h"
#include "game/levels/ChoiceLevel.h"
#include "game/levels/OverHeadEmoji.h"
#include "game/levels/PropMotion.h"

namespace {

using choice_art::Emoji;
using choice_art::Emojis;
using choice_art::Face;
using choice_art::FaceMaterial;
using choice_art::Faces;
using choice_cast::BuildCharacter;
using choice_cast::Roles;
using choice_props::BuildProp;
using choice_props::PropKinds;
using glm::vec3;
using glm::vec4;

// The stages stand far to the side of the checkpoint, out of each other's sight.
constexpr vec3 kStageOffset{240.0f, 0.0f, 0.0f};
// The level's own overlays draw under the game's screens.
constexpr int kOverlayOrder = -5;

// What an emoji over a character follows: its body, so the emoji moves as it does.
gw::SceneObject* Head(gw::SceneObject* character) {
    // Found by the child's name, so it relies on a character being built with a "Body" of its own.
    // EmojiCanvas gets this body, not the character's root, as what to follow.
    return character->FindChild("Body");
}

// A viewpoint of the stage, off until it is shown.
gw::SceneObject* AddView(gw::SceneObject& set, const std::string& name, vec3 eye, vec3 target,
                         float fieldOfView) {
    gw::SceneObject* view = set.AddChild(name);
    // The eye is set before the camera is aimed, as Aim is told only the target.
    view->SetLocalPosition(eye);
    auto* camera = view->Add<ChoiceCamera>();
    camera->fieldOfView = fieldOfView;
    camera->Aim(target);
    view->SetActive(false);
    return view;
}

vec3 Vec(const StagePoint& p) {
    return {p[0], p[1], p[2]};
}

vec4 Colour(const StageColour& c) {
    return {c[0], c[1], c[2], c[3]};
}

// The stage's own viewpoint: it frames the record's box for the window it is seen in, under
// the record's sky.
gw::SceneObject* AddStageView(gw::SceneObject& set, const ChoiceStage& stage) {
    gw::SceneObject* view = set.AddChild("stageView");
    auto* camera = view->Add<ChoiceCamera>();
    camera->fieldOfView = stage.fieldOfView;
    // Unlike AddView, this sets no position: the camera gets the box's aim, direction and size
    // instead.
    camera->framing =
        ChoiceFraming{Vec(stage.aim), Vec(stage.from), glm::vec2(stage.frame[0], stage.frame[1])};
    // The sky is a pair of colours; a record without one leaves the camera's own setting alone.
    if (stage.sky) camera->sky = std::pair{Colour((*stage.sky)[0]), Colour((*stage.sky)[1])};
    view->SetActive(false);
    return view;
}

// The stage with its set and viewpoint, and the signboard; returns the set where the cast
// and the props go. A set the content lacks leaves the stage bare (the content check says so).
gw::SceneObject& BuildStage(gw::SceneObject& root, ChoiceLevel& level, const ChoiceStage& stage) {
    // Cast, props and views all become children of this one object, and the builders below look
    // them up by path from it. Their names therefore share one space, which CheckChoiceLevel keeps
    // free of duplicates.
    gw::SceneObject& set = *root.AddChild("stage");
    // Places in a record are local to the set: a member at x = 2 stands at x = 242 from the root.
    set.SetLocalPosition(kStageOffset);
    if (const choice_stages::StageSet* kind = choice_stages::StageSets().Find(stage.set))
        choice_stages::BuildStageSet(set, *kind, Colour(stage.ground));

    level.stageView = AddStageView(set, stage);

    using uikit::Place;
    // The overlay hangs on the root, not on the set, so it is not among the nodes that a prop's or
    // an emoji's path can reach.
    gw::SceneObject* overlay = uikit::MakeCanvas(root, "kanbanCanvas", kOverlayOrder);
    gw::Image* board =
        uikit::MakePanel(overlay, "kanban", uikit::AtTop({0.0f, -170.0f}, {980.0f, 400.0f}),
                         {0.62f, 0.4f, 0.22f, 1.0f}, 40.0f);
    board->raycastTarget = false;
    gw::Image* face = uikit::MakePanel(&board->Object(), "Face", Place{{0, 0}, {900, 320}},
                                       uikit::color::kCream, 28.0f);
    face->raycastTarget = false;
    // The text starts empty; the level keeps the handle so that it can fill it in.
    level.conditionText =
        uikit::MakeText(&face->Object(), "conditionText", "", Place{{0, 0}, {840, 280}}, 56.0f);
    // The board is hidden rather than its canvas, so showing level.kanban alone brings back the
    // face and the text beneath it.
    level.kanban = uikit::Hidden(&board->Object());
    return set;
}

// A small overlay with emojis over the heads of the cast, hidden until an outcome shows it.
gw::SceneObject* EmojiCanvas(gw::SceneObject& root, const std::string& name,
                             const std::vector<std::pair<const Emoji*, gw::SceneObject*>>& emojis) {
    // All images start at the same spot, and each gets an OverHeadEmoji with its own target to
    // follow. The canvas is hidden as a whole at the end, so one switch shows all its emojis
    // together.
    gw::SceneObject* canvas = uikit::MakeCanvas(root, name, kOverlayOrder);
    int i = 0;
    for (const auto& [emoji, character] : emojis) {
        // Numbered from 1 within each canvas, counting only the emojis passed in: one left out by
        // the caller leaves no gap in the names.
        gw::Image* image = uikit::MakeImage(canvas, "emoji " + std::to_string(++i),
                                            uikit::At({0.0f, 0.0f}, {150.0f, 150.0f}),
                                            uikit::color::kWhite, choice_art::EmojiSprite(*emoji));
        image->raycastTarget = false;
        auto* follow = image->Object().Add<OverHeadEmoji>();
        follow->target = character;
        // Over the head, and out of the way of the face.
        follow->offset = {0.0f, 2.25f, 0.0f};
    }
    return uikit::Hidden(canvas);
}

// --- The content's words for what a choice record names ----------------------------------

// What a prop can be held by besides a whole character: its body or an arm.
bool IsCharacterPart(std::string_view path) {
    // The match is exact, and only CheckChoiceLevel asks it; BuildProps takes whatever path leads
    // to an object.
    return path == "Body" || path == "Body/ArmL" || path == "Body/ArmR";
}

// The choice level class of that name in the spawn table, or null.
const LevelClass* ChoiceClassNamed(std::string_view name) {
    // A class that exists but is of another kind gives null too, so callers need no second test.
    const LevelClass* row = FindLevelClass(name);
    return row && row->IsChoice() ? row : nullptr;
}

// What a choice record plays as: the plain choice level unless it names a class; null for
// a class the spawn table lacks.
const LevelClass* ChoiceClassOf(const LevelRecord& record) {
    return record.className.empty() ? &PlainChoiceClass() : ChoiceClassNamed(record.className);
}

// --- Building a choice level from its record ------------------------------------------------

// What a record names that the content lacks is left out (the content check says so).
void BuildCast(gw::SceneObject& set, const ChoiceScript& script) {
    for (const ChoiceMember& member : script.cast) {
        const choice_cast::Role* role = Roles().Find(member.role);
        if (!role) continue;
        // An empty face name and an unknown one end alike, with the neutral face.
        const Face* face = Faces().Find(member.face);
        gw::SceneObject* character =
            BuildCharacter(set, member.name, *role, Vec(member.place), member.yaw,
                           face ? *face : choice_art::NeutralFace());
        // A hidden member is built in full and only then switched off, so a cue can show it later
        // without building anything.
        if (member.hidden) character->SetActive(false);
    }
}

// Works in two passes: the first builds the props in list order, the second links them to what
// they leave behind. A prop whose kind or holder isn't found is skipped in both.
void BuildProps(gw::SceneObject& set, const ChoiceScript& script) {
    for (const ChoiceProp& prop : script.props) {
        const choice_props::PropKind* kind = PropKinds().Find(prop.kind);
        // An empty "on" means the stage itself. Otherwise it is a path from the set, such as
        // "Ann/Body/ArmL" for an arm of Ann, or the name of a prop. A holding prop must come
        // earlier in the list, as it has to exist by the time it is looked up here.
        gw::SceneObject* holder = prop.on.empty() ? &set : set.FindChild(prop.on);
        if (!kind || !holder) continue;
        gw::SceneObject* o =
            BuildProp(*holder, prop.name, *kind, Vec(prop.place), prop.yaw, prop.scale);
        // Set after BuildProp has used the yaw, so a full turn has the last word on the prop's
        // rotation.
        if (prop.turn) o->SetLocalEuler(Vec(*prop.turn));
        // Used without a test: BuildProp must give every kind of prop a PropMotion.
        auto* motion = o->Get<PropMotion>();
        motion->travel = Vec(prop.travel);
        motion->travelTime = prop.travelTime;
        // A prop not marked as shown stays as BuildProp left it.
        if (prop.shown) o->SetActive(true);
    }
    // What a prop leaves behind is a prop of its own, built in its place in the list.
    for (const ChoiceProp& prop : script.props) {
        // This needs a pass of its own because a prop may name one further down the list, which
        // doesn't exist yet while the first is being built.
        if (prop.afterward.empty()) continue;
        // Rebuilds the prop's path from its holder: "cup" on "Ann/Body" is found as
        // "Ann/Body/cup". The one left behind is looked up from the set by the name given.
        gw::SceneObject* o = set.FindChild(prop.on.empty() ? prop.name : prop.on + "/" + prop.name);
        if (o) o->Get<PropMotion>()->afterward = set.FindChild(prop.afterward);
    }
}

void BuildViews(gw::SceneObject& set, const ChoiceScript& script) {
    for (const ChoiceView& view : script.views)
        AddView(set, view.name, Vec(view.place), Vec(view.aim), view.fieldOfView);
}

// Groups the emojis by canvas, in the order the canvases first appear. Emojis on "a", "b" and "a"
// give two overlays: "a" with two pictures and "b" with one.
void BuildEmojiCanvases(gw::SceneObject& root, gw::SceneObject& set, const ChoiceScript& script) {
    std::vector<std::string> canvases;
    for (const ChoiceEmoji& emoji : script.emojis)
        if (std::find(canvases.begin(), canvases.end(), emoji.canvas) == canvases.end())
            canvases.push_back(emoji.canvas);
    for (const std::string& canvas : canvases) {
        std::vector<std::pair<const Emoji*, gw::SceneObject*>> emojis;
        for (const ChoiceEmoji& emoji : script.emojis) {
            // An emoji without a known picture or character is dropped, but its canvas is still
            // made, even if empty, so the canvas's name exists.
            const Emoji* picture = Emojis().Find(emoji.emoji);
            gw::SceneObject* character = set.FindChild(emoji.over);
            if (emoji.canvas == canvas && picture && character)
                emojis.emplace_back(picture, Head(character));
        }
        EmojiCanvas(root, canvas, emojis);
    }
}

// Every face a cue puts on: the level's faces are drawn when it is first built.
void TakeFaces(ChoiceLevel::Playback& playback) {
    // Faces are stored by name, and the count test keeps a face used by several cues from being
    // made again. Names the vocabulary lacks are passed over.
    auto take = [&playback](const std::vector<ChoiceCue>& cues) {
        for (const ChoiceCue& cue : cues)
            if (const Face* face = Faces().Find(cue.face))
                if (!playback.faces.count(cue.face))
                    playback.faces.emplace(cue.face, FaceMaterial(*face));
    };
    take(playback.script.onOk);
    for (const ChoiceAnswer& answer : playback.script.answers) take(answer.cues);
}

// The meshes and pictures of the choice level built last stay after it ends, until
// another choice level is built: a replay, or the level grid's copies of the level
// picked, find them made, while what they take is never more than one level's.
void KeepWhatTheLastLevelMade(const gw::SceneObject& root, const ChoiceLevel& level,
                              const std::shared_ptr<ChoiceLevel::Playback>& playback) {
    // Only a weak reference, used to recognise the playback: it doesn't keep the script or the
    // faces alive once their templates are gone.
    static std::weak_ptr<ChoiceLevel::Playback> last;
    // Pointers to const void let meshes and sprites share one list; each still releases its object
    // as its own type.
    static std::vector<std::shared_ptr<const void>> kept;
    // A rerun of the same template stops here, and the list stays as the first run filled it.
    if (last.lock() == playback) return;
    last = playback;
    // The new level is already built and holds its own references, so anything it shares with the
    // previous one survives this clearing.
    kept.clear();
    std::vector<gw::MeshRenderer*> renderers;
    root.GetAllInChildren(renderers, true);
    for (const gw::MeshRenderer* r : renderers)
        if (r->mesh) kept.push_back(r->mesh);
    std::vector<gw::Image*> images;
    root.GetAllInChildren(images, true);
    for (const gw::Image* image : images)
        if (image->sprite) kept.push_back(image->sprite);
    // The answer pictures sit in the level's fields rather than in an Image under the root, so the
    // walk above doesn't meet them.
    for (const gw::SpriteRef& picture : {level.btnSprite1, level.btnSprite2, level.btnSprite3})
        if (picture) kept.push_back(picture);
}

void BuildChoiceLevel(gw::SceneObject& root, const LevelClass& levelClass,
                      const std::shared_ptr<ChoiceLevel::Playback>& playback) {
    // Runs share the playback, so the faces are made on the first and found on later ones. If no
    // cue names a known face the map stays empty and the cues are simply walked again.
    if (playback->faces.empty()) TakeFaces(*playback);
    const ChoiceScript& script = playback->script;
    ChoiceLevel* level = levelClass.choice(root);
    level->UsePlayback(playback);
    gw::SceneObject& set = BuildStage(root, *level, script.stage);
    // The order matters from here: props may hang on characters, and emojis look up the characters
    // they follow, so the cast has to come first.
    BuildCast(set, script);
    BuildProps(set, script);
    BuildViews(set, script);
    BuildEmojiCanvases(root, set, script);
    const std::vector<std::string>& pictures = script.pictures;
    using choice_art::AnswerPicture;
    // Missing pictures leave null sprites: with two in the record, the third is null. Pictures
    // past the third are not used.
    level->btnSprite1 = pictures.size() > 0 ? AnswerPicture(pictures[0]) : nullptr;
    level->btnSprite2 = pictures.size() > 1 ? AnswerPicture(pictures[1]) : nullptr;
    level->btnSprite3 = pictures.size() > 2 ? AnswerPicture(pictures[2]) : nullptr;
    // Comes last because it collects from the finished tree and from the three sprites set just
    // above.
    KeepWhatTheLastLevelMade(root, *level, playback);
}

}  // namespace

// Gives nothing if the record isn't a choice level or names a class that isn't a choice class.
std::optional<gw::Template> ChoiceLevelTemplate(const LevelRecord& record) {
    const LevelClass* levelClass = ChoiceClassOf(record);
    if (!record.IsChoice() || !levelClass) return std::nullopt;
    // Made once per template and captured by its builder, so copies of the template share it. The
    // builder holds its own class row and script and doesn't need the record afterwards.
    auto playback = std::make_shared<ChoiceLevel::Playback>();
    playback->script = record.choice;
    return gw::Template{record.Label(),
                        [levelClass = *levelClass, playback](gw::SceneObject& root) {
                            BuildChoiceLevel(root, levelClass, playback);
                        },
                        true};
}

// Every call that finds a choice record makes a new template with a playback of its own. To share
// faces and kept meshes between runs, reuse one template rather than asking again.
std::optional<gw::Template> ChoiceLevelTemplate(const std::string& className) {
    const LevelRecord* record = LevelTable::Game().Find(className);
    return record ? ChoiceLevelTemplate(*record) : std::nullopt;
}

// Always gives a template: number 3 asks for "LvC3", and if there is no such choice level the
// result carries that name but builds nothing.
gw::Template MakeChoiceLevel(int number) {
    return ChoiceLevelTemplate("LvC" + std::to_string(number))
        .value_or(gw::Template{"LvC" + std::to_string(number), [](gw::SceneObject&) {}, true});
}

// Asks the spawn table, not the level table, so the answer doesn't depend on any record using the
// class.
bool IsChoiceClass(std::string_view className) {
    return ChoiceClassNamed(className) != nullptr;
}

// Merges by the level table's order. Inspection levels are taken by position, not matched by name:
// for records inspection, choice, inspection and levels A and B, the result is A, the choice
// level, B.
std::vector<gw::Template> WithChoiceLevels(const std::vector<gw::Template>& inspectionLevels) {
    std::vector<gw::Template> levels;
    size_t next = 0;
    for (const LevelRecord& record : LevelTable::Game().Levels()) {
        if (record.IsChoice()) {
            // A choice record that yields no template is left out without using up an inspection
            // level.
            if (auto choice = ChoiceLevelTemplate(record)) levels.push_back(*choice);
        } else if (next < inspectionLevels.size()) {
            levels.push_back(inspectionLevels[next++]);
        } else {
            // The table wants another inspection level and none is left, so the list ends here,
            // without the choice levels further down.
            return levels;
        }
    }
    while (next < inspectionLevels.size()) levels.push_back(inspectionLevels[next++]);
    return levels;
}

void DressChoiceButtons(UIManager& ui) {
    gw::Ref<gw::Button>* buttons[] = {&ui.levelC_Btn1, &ui.levelC_Btn2, &ui.levelC_Btn3};
    for (int i = 0; i < 3; ++i) {
        // A button the UI doesn't have is skipped, and the others keep their places, since each
        // place comes from the index.
        gw::Button* button = buttons[i]->Get();
        if (!button) continue;
        gw::SceneObject& o = button->Object();
        if (gw::SceneObject* label = o.FindChild("Text")) label->SetActive(false);
        if (auto* image = o.Get<gw::Image>()) {
            // A white tint leaves the picture's own colours unchanged.
            image->color = uikit::color::kWhite;
            image->type = gw::Image::Type::Simple;
            image->outlineWidth = 0.0f;
            image->shadowOffset = glm::vec2(0.0f);
        }
        if (auto* rect = o.Get<gw::RectTransform>()) {
            rect->sizeDelta = {310.0f, 310.0f};
            // Centres fall at x = -340, 0 and 340; with buttons 310 wide that leaves 30 between
            // neighbours.
            rect->SetAnchoredPosition({-340.0f + 340.0f * static_cast<float>(i), -520.0f});
        }
    }
}

// Collects all the problems it finds instead of stopping at the first; an empty list means it
// found none. It follows the order in which the level is built, because some names must already be
// known when others are checked.
std::vector<std::string> CheckChoiceLevel(const LevelRecord& record) {
    std::vector<std::string> problems;
    auto fault = [&](const std::string& field, const std::string& what) {
        problems.push_back(record.Label() + " " + field + ": " + what);
    };
    auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
    const LevelClass* levelClass = ChoiceClassOf(record);
    // The one early return: the cues' verbs are checked against the class, so there is nothing to
    // ask without it.
    if (!levelClass) {
        fault("class", "no choice level of this class");
        return problems;
    }
    const ChoiceScript& script = record.choice;
    const auto& sets = choice_stages::StageSets();
    if (!sets.Has(script.stage.set)) fault("stage.set", sets.Missing(script.stage.set));
    // The names cues may show and hide, and the cast they may play.
    std::set<std::string, std::less<>> nodes, cast;
    // Adds a node's name and reports it if it is already taken, whether by a member, a prop, a
    // view or a canvas. Empty names are neither added nor reported here.
    auto name = [&](const std::string& field, const std::string& node) {
        if (!node.empty() && !nodes.insert(node).second)
            fault(field, "a second node " + quoted(node));
    };
    for (size_t i = 0; i < script.cast.size(); ++i) {
        const ChoiceMember& member = script.cast[i];
        const std::string at = "cast[" + std::to_string(i) + "]";
        name(at + ".name", member.name);
        cast.insert(member.name);
        if (!Roles().Has(member.role)) fault(at + ".role", Roles().Missing(member.role));
        if (!member.face.empty() && !Faces().Has(member.face))
            fault(at + ".face", Faces().Missing(member.face));
    }
    for (size_t i = 0; i < script.props.size(); ++i) {
        const ChoiceProp& prop = script.props[i];
        const std::string at = "props[" + std::to_string(i) + "]";
        if (!PropKinds().Has(prop.kind)) fault(at + ".kind", PropKinds().Missing(prop.kind));
        // Splits at the first slash: "Ann/Body/ArmL" gives holder "Ann" and part "Body/ArmL",
        // while plain "Ann" gives an empty part.
        const size_t slash = prop.on.find('/');
        const std::string holder = prop.on.substr(0, slash);
        const std::string part = slash == std::string::npos ? "" : prop.on.substr(slash + 1);
        // At this point the names are those of the cast and of the props above, the same ones
        // BuildProps could find. Parts are accepted on cast members only.
        if (!prop.on.empty() && !nodes.count(holder))
            fault(at + ".on", "no cast member or prop " + quoted(holder) + " above it");
        else if (!part.empty() && (!cast.count(holder) || !IsCharacterPart(part)))
            fault(at + ".on", "no part " + quoted(part) + " on " + quoted(holder));
        // Added after the holder check, so a prop can't pass as its own holder.
        name(at + ".name", prop.name);
    }
    for (size_t i = 0; i < script.props.size(); ++i) {
        const std::string& afterward = script.props[i].afterward;
        // Searches the whole list, not just the props above, as BuildProps links these in its
        // second pass. A cast member's name doesn't count.
        const bool isProp = std::any_of(script.props.begin(), script.props.end(),
                                        [&](const ChoiceProp& p) { return p.name == afterward; });
        if (!afterward.empty() && !isProp)
            fault("props[" + std::to_string(i) + "].motion.afterward",
                  "no prop " + quoted(afterward));
    }
    for (size_t i = 0; i < script.views.size(); ++i)
        name("views[" + std::to_string(i) + "].name", script.views[i].name);
    std::set<std::string, std::less<>> canvases;
    for (size_t i = 0; i < script.emojis.size(); ++i) {
        const ChoiceEmoji& emoji = script.emojis[i];
        const std::string at = "emojis[" + std::to_string(i) + "]";
        // Several emojis may share a canvas, so its name is added only at the first of them;
        // otherwise the second would be reported as a duplicate.
        if (canvases.insert(emoji.canvas).second) name(at + ".canvas", emoji.canvas);
        if (!Emojis().Has(emoji.emoji)) fault(at + ".emoji", Emojis().Missing(emoji.emoji));
        if (!cast.count(emoji.over)) fault(at + ".over", "no cast member " + quoted(emoji.over));
    }
    for (size_t i = 0; i < script.pictures.size(); ++i)
        if (!choice_art::AnswerPictures().Has(script.pictures[i]))
            fault("pictures[" + std::to_string(i) + "]",
                  choice_art::AnswerPictures().Missing(script.pictures[i]));

    // An empty field means the cue doesn't use it, so only filled ones are checked. This must run
    // after the views and canvases are added, since cues may show or hide those as well.
    auto checkCues = [&](const std::string& field, const std::vector<ChoiceCue>& cues) {
        for (size_t i = 0; i < cues.size(); ++i) {
            const ChoiceCue& cue = cues[i];
            const std::string at = field + "[" + std::to_string(i) + "]";
            // One loop serves both fields; comparing the pointer tells which of them to name in
            // the report.
            for (const std::string* node : {&cue.show, &cue.hide})
                if (!node->empty() && !nodes.count(*node))
                    fault(at + (node == &cue.show ? ".show" : ".hide"), "no node " + quoted(*node));
            if (!cue.play.empty() && !cast.count(cue.play))
                fault(at + ".play", "no cast member " + quoted(cue.play));
            if (!cue.clip.empty() && !choice_cast::Clips().Has(cue.clip))
                fault(at + ".clip", choice_cast::Clips().Missing(cue.clip));
            if (!cue.face.empty() && !Faces().Has(cue.face))
                fault(at + ".face", Faces().Missing(cue.face));
            // Verbs belong to the level's class, so the same cue may pass in one class and be
            // reported in another.
            if (!cue.verb.empty() && !levelClass->does(cue.verb))
                fault(at + ".do", "no verb " + quoted(cue.verb) + " in the level's class");
        }
    };
    checkCues("onOk", script.onOk);
    for (size_t i = 0; i < script.answers.size(); ++i)
        checkCues("answers[" + std::to_string(i) + "].cues", script.answers[i].cues);
    return problems;
}
