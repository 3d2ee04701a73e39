// The album's screen, opened from the menu: one page at a time, its looks as the ID
// photos show them (the ones not yet found dark, with a "?"), how many are found and
// what completing the page pays.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Lives on the menu's album button, so that it hears the button while the panel is shut.
class AlbumPanel : public gw::Component {
public:
    static constexpr int kCells = 8;

    gw::Ref<gw::SceneObject> panel;  // the screen it opens
    gw::Ref<gw::Text> pageText;      // "Level 3", "Hats"
    gw::Ref<gw::Text> countText;     // "5/8 found"
    gw::Ref<gw::Text> rewardText;    // what the page pays, or that it paid
    gw::Ref<gw::Text> pageNumText;   // "Page 3 of 29"
    std::array<gw::Ref<gw::SceneObject>, kCells> cells;
    std::array<gw::Ref<gw::Image>, kCells> photos;
    std::array<gw::Ref<gw::Text>, kCells> labels;
    gw::Ref<gw::Button> prevBtn, nextBtn, backBtn, openBtn;

    int page = 0;

    void Open();
    void Close();
    void Turn(int by);
    void ShowPage();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    // The figures the photos are taken of, far under the ground; gone with the page.
    gw::Ref<gw::SceneObject> studio_;
    void ClearStudio();
};

// The album's panel over the menu, and its button on the menu.
void BuildAlbumScreen(gw::SceneObject& canvas, gw::SceneObject& menu);
