// One cell of the level grid: its level number (from the cell's name, "Level (7)"), a
// lock for a level not yet unlocked, the best stars of an unlocked one, and a tap that
// starts the level in its mode. The cell refreshes each time it is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class LevelSelect : public gw::Component {
public:
    using Node = gw::Ref<gw::SceneObject>;

    // Scene settings.
    gw::SpriteRef unlockSprite;
    gw::SpriteRef lockSprite;
    Node levelPanel;
    std::vector<Node> stars;

    gw::Ref<gw::Image> levelImage;
    gw::Ref<gw::Button> levelButton;
    Node levelNum;  // "LevelNum_Text"
    Node star;      // "Star"
    int levelIndex = 1;

    void UpdateLevelsData();
    void OnClick();
    void GetLevelIndex();
    // The level number a cell of this name stands for: the number in parentheses, else 1.
    static int LevelIndexFromName(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
};
