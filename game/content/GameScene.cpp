/*
 * Assembles the game scene in code: world, screens, managers and economy are built under one
 * inactive "Game" object, which is switched on at the end. UIManager is the shared state: the
 * world and screen builders store their parts in it and later steps read them back, so the build
 * order matters. LevelManager gets its levels partly as a list and partly as callbacks that turn a
 * share code, a date or a file name into a template. Two more entry points add a small component
 * to a built scene, which plays a level file or a share code once it starts.
 */
#include "game/content/GameScene.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/content/Album.h"
#include "game/content/Booth.h"
#include "game/content/CameraRig.h"
#include "game/content/CoinPool.h"
#include "game/content/DesktopPanels.h"
#include "game/content/Earners.h"
#include "game/content/GameScreens.h"
#include "game/content/HouseAdFace.h"
#include "game/content/InspectionLevels.h"
#include "game/content/LevelGrid.h"
#include "game/content/Notices.h"
#include "game/content/RateBoxes.h"
#include "game/content/RewardPanels.h"
#include "game/content/RoundScreens.h"
#include "game/content/RuleAside.h"
#include "game/content/Town.h"
#include "game/content/UiKit.h"
#include "game/content/VisitorFaces.h"
#include "game/content/choice/ChoiceLevels.h"
#include "game/content/levels/DailyLevels.h"
#include "game/content/levels/LevelFiles.h"
#include "game/content/levels/LevelList.h"
#include "game/content/levels/ShareCodes.h"
#include "game/content/sounds/GameSounds.h"
#include "game/core/DanceBribeOffer.h"
#include "game/core/DesktopControls.h"
#include "game/core/FaceManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PauseMenu.h"
#include "game/core/ScreenShot.h"
#include "game/core/UIManager.h"
#include "game/economy/DailyManager.h"
#include "game/economy/DailyRewardPanel.h"
#include "game/economy/DataManager.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/OffLineRewradPanel.h"
#include "game/economy/TownDecorations.h"
#include "game/services/HouseAdCard.h"
#include "game/services/SettingsBoardUI.h"
#include "game/services/VibratorManager.h"

namespace {

// The keepers of the rewards of time, with the panels they open; the offer of time away
// waits for the menu's Play, and the day's coins fly into the balance's coin.
void BuildRewardKeepers(gw::SceneObject& managers, const gw::SceneObject& canvas,
                        const UIManager& ui) {
    // The panels are found by name and used without a check, so offlinePanel and dailyPanel must
    // already be on the canvas, and ui.playBtn and ui.coinImage must already be set.
    auto* offline = managers.AddChild("OffLineManager")->Add<OffLineManager>();
    offline->offlinePanel = canvas.FindChild("offlinePanel")->Get<OffLineRewradPanel>();
    offline->playBtn = ui.playBtn;
    auto* daily = managers.AddChild("DailyManager")->Add<DailyManager>();
    daily->dailyPanel = canvas.FindChild("dailyPanel")->Get<DailyRewardPanel>();
    daily->coinTarget = &ui.coinImage->Object();
}

// The daily shift of a date ("yyyy-MM-dd"); none for a date that is not one or a day
// that cannot be drawn.
std::optional<gw::Template> DailyShiftOn(const std::string& date) {
    // Both ways to fail end in the same empty result: text that does not parse leaves `day` empty,
    // and then DailyLevelOn is not called at all.
    const auto day = gw::DateTime::ParseDate(date);
    const auto level = day ? DailyLevelOn(*day) : std::nullopt;
    if (!level) return std::nullopt;
    return level->levels.Levels().front().scene;
}

}  // namespace

// Reads the code first, then goes by its kind: a daily shift carries a date and is drawn again
// from it, while any other kind carries a whole level record, which is parsed and checked here. If
// the code itself cannot be read, `error` is left as ReadShareCode set it.
std::optional<gw::Template> LevelOfShareCode(const std::string& code, std::string& error) {
    const auto shared = ReadShareCode(code, error);
    if (!shared) return std::nullopt;
    if (shared->kind == SharedLevel::Kind::DailyShift) {
        if (auto day = DailyShiftOn(shared->text)) return day;
        error = "That code names no day.";
        return std::nullopt;
    }
    // Only the first scene of the record is used. The message below quotes the first fault, so it
    // relies on a record without levels having at least one.
    const ReadLevel read = ReadLevelRecord(shared->text, "the shared level");
    if (read.levels) return read.levels->Levels().front().scene;
    error = "That level does not pass the check (" + read.faults.front() + ").";
    return std::nullopt;
}

namespace {

// Runs after the screens are built, because the reward keepers added at the end look up their
// panels and UI parts. BuildEconomy and JoinLevelFiles later find "Managers" and its children by
// these exact names.
void BuildManagers(gw::SceneObject& game, gw::SceneObject& levelParent,
                   const gw::SceneObject& canvas, const UIManager& ui) {
    gw::SceneObject* managers = game.AddChild("Managers");
    managers->AddChild("GameManager")->Add<GameManager>();
    FillFaceManager(*managers->AddChild("FaceManager")->Add<FaceManager>());
    managers->AddChild("VibratorManager")->Add<VibratorManager>();
    managers->AddChild("DataManager")->Add<DataManager>();
    BuildSoundManagers(*managers);
    managers->AddChild("ScreenShot")->Add<ScreenShot>();
    BuildRateManager(*managers);
    auto* levels = managers->AddChild("LevelManager")->Add<LevelManager>();
    // The templates and the table come from the same LevelList, so the two describe the same set
    // of levels.
    levels->levels = LevelList::Game().Templates();
    levels->levelTable = &LevelList::Game().Table();
    levels->sharedLevel = LevelOfShareCode;
    levels->dailyShiftLevel = DailyShiftOn;
    levels->levelParent = &levelParent;
    BuildRewardKeepers(*managers, canvas, ui);
}

// Fills the UIManager fields that point into the world and returns the empty "Levels" node, which
// BuildManagers hands to LevelManager as the parent for levels.
gw::SceneObject* BuildWorld(gw::SceneObject& game, UIManager& ui) {
    gw::SceneObject* world = game.AddChild("World");
    // The upgrade screen's camera comes first: while it is shown, it is the one that draws.
    ui.secondCam = BuildSecondCamera(*world);
    ui.cameraAnim = BuildMainCamera(*world);
    auto* sun = world->AddChild("Sun")->Add<gw::Light>();
    sun->direction = {-0.45f, -1.0f, -0.35f};
    BoothParts booth = BuildBooth(*world);
    ui.greenLightAnim = booth.greenLightAnim;
    ui.redLightAnim = booth.redLightAnim;
    ui.kanban = booth.kanban;
    ui.conditionImg = booth.conditionImg;
    ui.checkImgOK = booth.checkImgOK;
    ui.checkImgNo = booth.checkImgNo;
    ui.levelCondiText = booth.levelCondiText;
    ui.levelTitleText = booth.levelTitleText;
    ui.desktopPhoto = booth.desktopPhoto;
    ui.temperatureText = booth.temperatureText;
    ui.fakeAvatar = booth.fakeAvatar;
    ui.tempBuildings = booth.tempBuildings;
    return world->AddChild("Levels");
}

// The upgrades with the town they raise, and the earners they drive.
void BuildEconomy(gw::SceneObject& game) {
    // Needs BuildWorld and BuildManagers to have run: "World", "Managers" and the DataManager are
    // looked up by name and used unchecked.
    gw::SceneObject& world = *game.FindChild("World");
    TownParts town = BuildTown(world);
    auto* data = game.FindChild("Managers/DataManager")->Get<DataManager>();
    data->oldWall = town.oldWall;
    data->buildings.assign(town.buildings.begin(), town.buildings.end());
    gw::SceneObject& managers = *game.FindChild("Managers");
    auto* decor = managers.AddChild("TownDecorations")->Add<TownDecorations>();
    // Stops at the shorter of the two lists: with 5 decorations and 4 slots the fifth is dropped,
    // and with 3 decorations the last slot keeps its default.
    for (size_t i = 0; i < town.decorations.size() && i < decor->decorations.size(); ++i)
        decor->decorations[i] = town.decorations[i];
    auto* album = managers.AddChild("AlbumKeeper")->Add<AlbumKeeper>();
    // The notice text is optional; without it the album keeper is still added, with its notice
    // unset.
    if (gw::SceneObject* notice = game.FindChild("Canvas/albumNoticeText"))
        album->notice = notice->Get<gw::Text>();
    BuildIdleEarners(world, game);
}

// Plays a level file once the scene has started, over the level the menu made.
class StartLevelFileAtStart : public gw::Component {
public:
    // Must equal the name that PlayLevelFileAtStart registers in LevelManager's levelFileLevel
    // callback.
    std::string fileName;

protected:
    void OnStart() override {
        if (UIManager* ui = UIManager::instance.Get()) ui->StartLevelFile(fileName);
    }
};

// Plays a share code when the scene starts, through the UIManager instance; if there is none at
// that moment, nothing happens.
class StartShareCodeAtStart : public gw::Component {
public:
    std::string code;

protected:
    void OnStart() override {
        if (UIManager* ui = UIManager::instance.Get()) ui->PlaySharedCode(code);
    }
};

// The level files of the data folder's levels/: each good one playable from its cell,
// each broken one said in the log once and shown in its cell.
std::vector<GridFile> JoinLevelFiles(gw::SceneObject& game) {
    std::vector<GridFile> cells;
    const std::string& data = gw::DataFolder();
    // Without a data folder both callbacks below stay unset, which is why PlayLevelFileAtStart
    // tests the earlier callback before calling it.
    if (data.empty()) return cells;
    // Shared ownership keeps the parsed files alive after this function returns; both callbacks
    // use this one list, and copying a callback does not copy the files.
    auto files = std::make_shared<std::vector<LevelFile>>(LoadLevelFolder(data + "/levels"));
    for (const LevelFile& file : *files) {
        if (!file.fault.empty()) gw::Log("level files: " + file.fault);
        cells.push_back({file.name, file.fault});
    }
    auto* levels = game.FindChild("Managers/LevelManager")->Get<LevelManager>();
    // A broken file has no levels, so asking for it by name gives nothing, just as an unknown name
    // does.
    levels->levelFileLevel = [files](const std::string& name) -> std::optional<gw::Template> {
        for (const LevelFile& file : *files)
            if (file.name == name && file.levels) return file.levels->Levels().front().scene;
        return std::nullopt;
    };
    // `key` is a date when `day` is true and a file name otherwise. An empty string means there is
    // no code to give.
    levels->shareCode = [files](bool day, const std::string& key) -> std::string {
        if (day) return ShareCodeOfDay(key);
        for (const LevelFile& file : *files)
            if (file.name == key && file.levels) return ShareCodeOfRecord(file.text);
        return {};
    };
    return cells;
}

}  // namespace

namespace gw {

// The world comes first because its Levels node is needed by the managers. The screens follow and
// fill `ui`, `offers` and `pause`; then come the managers, which read those UI fields, and the
// economy, which looks up both the managers and the world. Moving BuildManagers ahead of
// BuildGameScreens would make it use panels that do not exist yet.
void BuildGameScene(Scene& scene) {
    // Everything is laid out first and comes to life at once, the way a loaded scene
    // does: every component is created with its settings in place.
    SceneObject* game = scene.CreateObject("Game");
    game->SetActive(false);
    SceneObject* canvas = uikit::MakeCanvas(*game, "Canvas", 0);
    auto* ui = canvas->Add<UIManager>();
    auto* offers = canvas->Add<DanceBribeOffer>();
    auto* pause = canvas->Add<PauseMenu>();
    auto* controls = canvas->Add<DesktopControls>();
    SceneObject* levelParent = BuildWorld(*game, *ui);
    BuildGameScreens(*canvas, *ui, *offers, *pause);
    BuildRoundScreens(*canvas, *ui);
    BuildRuleAside(*ui);
    BuildCoinPool(*uikit::MakeCanvas(*game, "CoinCanvas", 50));
    BuildFocusRing(*uikit::MakeCanvas(*game, "FocusCanvas", 55), *controls);
    BuildSaveNotice(*uikit::MakeCanvas(*game, "NoticeCanvas", 60));
    BuildManagers(*game, *levelParent, *canvas, *ui);
    BuildEconomy(*game);
    DressChoiceButtons(*ui);
    if (SceneObject* board = canvas->FindChild("SettingAnchor/settingBoard"))
        CollectLargeTexts(*game, *board->Get<SettingsBoardUI>());
    // JoinLevelFiles runs before the grid is built, as its argument, and sets callbacks on the
    // LevelManager, so the managers must exist by now.
    BuildLevelGrid(*ui, LevelList::Game().Table(), JoinLevelFiles(*game));
    PlayPressSounds(scene);
    HouseAdCard::SetFace(GatewatchAdFace);
    game->SetActive(true);
}

// Call it after BuildGameScene, whose LevelManager it extends. Each check comes before the first
// change, so a false return leaves the scene untouched. The file is known by the part of its path
// after the last slash: "a/b/night" becomes "night", and a path without a slash is kept whole,
// since npos + 1 wraps to 0.
bool PlayLevelFileAtStart(Scene& scene, const std::string& path) {
    std::string error;
    const auto text = ReadLevelFileText(path, error);
    if (!text) return false;
    // Held by a shared pointer because the callback below outlives this function and hands out
    // scenes from it.
    auto read = std::make_shared<ReadLevel>(ReadLevelRecord(*text, path));
    SceneObject* managers = scene.FindAny("LevelManager");
    auto* levels = managers ? managers->Get<LevelManager>() : nullptr;
    if (!read->levels || !levels) return false;
    // The file goes by its own name, beside the folder's files.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Wraps the callback already there: the old one is captured before the new one replaces it.
    // This file answers to its own name first, hiding a folder file of the same name, and
    // everything else, days included, is passed on.
    levels->shareCode = [text = *text, name, folder = levels->shareCode](
                            bool day, const std::string& key) -> std::string {
        if (!day && key == name) return ShareCodeOfRecord(text);
        return folder ? folder(day, key) : std::string{};
    };
    // The same wrapping for the level itself. `read->levels` needs no test here, as a file without
    // levels has already returned false.
    levels->levelFileLevel = [read, name, folder = levels->levelFileLevel](
                                 const std::string& asked) -> std::optional<gw::Template> {
        if (asked == name) return read->levels->Levels().front().scene;
        return folder ? folder(asked) : std::nullopt;
    };
    // The name is set after Add, so this relies on OnStart running later than this statement.
    scene.CreateObject("LevelFileAtStart")->Add<StartLevelFileAtStart>()->fileName = name;
    return true;
}

// The code is not checked here and nothing is returned; it is first handed on when the component
// starts.
void PlayShareCodeAtStart(Scene& scene, const std::string& code) {
    scene.CreateObject("ShareCodeAtStart")->Add<StartShareCodeAtStart>()->code = code;
}

}  // namespace gw
