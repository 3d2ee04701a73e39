// A level scene in a test, on the game screen pieces the inspection levels use: the ID
// card, the rule board, the tool buttons, the reading text, the notice board, the desk
// photo and the fake avatar. Verdicts and visitor changes are broadcast as the visitors
// and the UI manager broadcast them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/levels/LevelClasses.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerController.h"
#include "game/core/UIManager.h"
#include "game/levels/InspectionLevel.h"
#include "game/levels/ReadingLevel.h"

namespace levels {

class LevelTest : public ::testing::Test {
protected:
    static constexpr size_t kBodySlots = 5;

    gw::OwnSession session;
    gw::MemoryPrefStore prefs;
    std::unique_ptr<gw::Scene> scene = std::make_unique<gw::Scene>();
    UIManager* ui = nullptr;
    gw::Image* avatar = nullptr;
    gw::Image* photo = nullptr;
    gw::Text* name = nullptr;
    gw::SceneObject* levelRoot = nullptr;

    LevelTest();
    ~LevelTest() override;

    // A level scene with the script of that class of the game's level table on its root,
    // given its record as the level scenes give it, and `visitors` visitors ("Visitor (i)",
    // each with a body of five material slots and a hat of two), one placeholder picture
    // per visitor. `settings` fills the script's scene settings before it comes alive.
    template <class L = InspectionLevel>
    L* Make(std::string_view className, int visitors = 8, std::function<void(L&)> settings = {}) {
        const LevelRecord* record = LevelTable::Game().Find(className);
        EXPECT_TRUE(record && !record->IsChoice()) << className;
        if (!record || record->IsChoice()) return nullptr;
        gw::Template level{"Level", [this, record, visitors, settings](gw::SceneObject& root) {
                               InspectionLevel* script = AddInspectionScript(root, *record);
                               Populate(root, *script, visitors);
                               L* typed = dynamic_cast<L*>(script);
                               EXPECT_NE(typed, nullptr) << record->className;
                               if (settings && typed) settings(*typed);
                           }};
        levelRoot = scene->Instantiate(level);
        scene->Step();
        return levelRoot->Get<L>();
    }

    void Judge(bool accept, bool uncheck = false) {
        EventCenter::Broadcast(EventCenterType::Check, accept, uncheck);
    }
    void Next() { EventCenter::Broadcast(EventCenterType::Change); }
    void PressOk() { EventCenter::Broadcast(EventCenterType::ActiveRespiratorBtn); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Step();
    }
    // Removes the level scene as the level manager does: destroyed at the end of the frame.
    void RemoveLevel() {
        levelRoot->Destroy();
        scene->Step();
    }

    PlayerController* Visitor(int i) const;
    gw::MeshRenderer* Body(int i) const;
    gw::MeshRenderer* HatOf(int i) const;
    gw::SpriteRef Picture(int i) const { return pictures_.at(static_cast<size_t>(i)); }
    static gw::Material SlotMaterial(size_t slot);
    float DeskPhotoX() const;
    std::vector<std::string> Log();

private:
    void BuildScreen();
    void Populate(gw::SceneObject& root, InspectionLevel& level, int visitors);
    std::vector<gw::SpriteRef> pictures_;
};

}  // namespace levels
