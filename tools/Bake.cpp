// Bakes into FOLDER what a window would otherwise make at every start, so that the game
// only loads it:
//   glyphs.bin   the common glyphs of both faces, their metrics and kerning (engine/render/Font.h)
//   sprites.bin  the pictures the content paints in code, by name and size
//                (engine/ui/PaintedSprite.h): those painted while the game starts and while
//                each level of the level table is made
//
//   gatewatch-bake FOLDER
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/levels/LevelList.h"

namespace {

// Every picture painted, by name and size; one painted two ways is left to the game.
class PaintedPictures {
public:
    void Add(const gw::Sprite& sprite) {
        if (sprite.pixels.size() != static_cast<size_t>(sprite.width) * sprite.height) return;
        const std::string key =
            sprite.name + " " + std::to_string(sprite.width) + "x" + std::to_string(sprite.height);
        auto [at, added] = pictures_.try_emplace(key, Picture{sprite, false});
        if (!added && at->second.sprite.pixels != sprite.pixels) at->second.twoWays = true;
    }

    std::vector<const gw::Sprite*> Baked() const {
        std::vector<const gw::Sprite*> out;
        for (const auto& [key, picture] : pictures_)
            if (!picture.twoWays) out.push_back(&picture.sprite);
        return out;
    }
    std::vector<std::string> PaintedTwoWays() const {
        std::vector<std::string> out;
        for (const auto& [key, picture] : pictures_)
            if (picture.twoWays) out.push_back(key);
        return out;
    }

private:
    struct Picture {
        gw::Sprite sprite;
        bool twoWays;
    };
    std::map<std::string, Picture> pictures_;
};

void PaintTheContent(PaintedPictures& pictures) {
    gw::SetLogQuiet(true);  // the game's own lines say nothing about the bake
    gw::SetPainting(gw::Painting::AtOnce);
    gw::SetPaintRecorder([&](const gw::Sprite& sprite) { pictures.Add(sprite); });
    constexpr long long kFrames = 60;  // what the first second shows is made by then
    {
        gw::GameRun game(gw::Options{}, nullptr);
        game.Step(kFrames);
    }
    for (const gw::Template& level : LevelList::Game().Templates()) {
        gw::SceneObject* root = nullptr;
        gw::GameRun run(gw::Options{}, nullptr,
                        [&](gw::Scene& scene) { root = scene.Instantiate(level); });
        run.Step(kFrames);
        // The level lets go of the event center before its scene goes.
        root->Destroy();
        run.GetScene().RunDeferredDestroys();
    }
    gw::SetPaintRecorder(nullptr);
    gw::SetLogQuiet(false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gatewatch-bake FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    gw::Fonts& fonts = gw::Fonts::Instance();
    if (!fonts.LoadFrom(gw::settings::kFontDir) ||
        !fonts.SaveBaked((folder / "glyphs.bin").string())) {
        std::cerr << "gatewatch-bake: the glyphs could not be baked into " << folder << "\n";
        return 1;
    }
    PaintedPictures pictures;
    PaintTheContent(pictures);
    for (const std::string& key : pictures.PaintedTwoWays())
        std::cerr << "gatewatch-bake: \"" << key << "\" is painted two ways; the game paints it\n";
    if (!gw::SaveBakedSprites((folder / "sprites.bin").string(), pictures.Baked())) {
        std::cerr << "gatewatch-bake: the sprites could not be baked into " << folder << "\n";
        return 1;
    }
    return 0;
}
