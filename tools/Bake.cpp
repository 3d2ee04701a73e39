// Bakes into FOLDER what a window would otherwise make at every start (see the headers
// named), so that the game only loads it:
//   glyphs.bin   the common glyphs of both faces, their metrics and kerning (engine/render/Font.h)
//
//   gatewatch-bake FOLDER
#include <filesystem>
#include <iostream>
#include <string>

#include "BuildSettings.h"
#include "engine/render/Font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gatewatch-bake FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    gw::Fonts& fonts = gw::Fonts::Instance();
    if (!fonts.LoadFrom(gw::settings::kFontDir) || !fonts.SaveBaked((folder / "glyphs.bin").string())) {
        std::cerr << "gatewatch-bake: the glyphs could not be baked into " << folder << "\n";
        return 1;
    }
    return 0;
}
