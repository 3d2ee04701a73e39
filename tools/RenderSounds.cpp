// Renders every clip of the game into FOLDER, one clip file each (engine/audio/ClipFile.h),
// for the web page, which cannot run the score synthesiser:
//
//   gatewatch-sounds FOLDER
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/audio/ClipFile.h"
#include "engine/audio/ScoreSynth.h"
#include "game/content/sounds/Scores.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gatewatch-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const gw::SoundBank bank = sounds::Bank();
    gw::ScoreSynth synth;
    std::string error;
    if (!synth.LoadSoundFont(bank.soundFont, error)) {
        std::cerr << "gatewatch-sounds: " << error << "\n";
        return 1;
    }
    for (const gw::Score& score : bank.scores) {
        const gw::AudioClipRef clip = synth.Render(score);
        const std::filesystem::path file = folder / gw::ClipFileName(score.name);
        if (!clip || !gw::WriteClipFile(*clip, file.string())) {
            std::cerr << "gatewatch-sounds: the clip " << score.name << " could not be written\n";
            return 1;
        }
    }
    return 0;
}
