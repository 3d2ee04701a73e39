// Renders every clip of the game into FOLDER for the web page, which cannot run the score
// synthesiser: one Ogg Opus file each and the list of them (engine/audio/ClipFile.h).
//
//   gatewatch-sounds FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/audio/ClipFile.h"
#include "engine/audio/ScoreSynth.h"
#include "game/content/sounds/Scores.h"
#include "tools/ClipEncoder.h"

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
    std::string list;
    for (const gw::Score& score : bank.scores) {
        const gw::AudioClipRef clip = synth.Render(score);
        const std::filesystem::path file = folder / gw::ClipFileName(score.name);
        const auto entry =
            clip ? gw::EncodeClipFile(*clip, score.loop, file.string(), error) : std::nullopt;
        if (!entry) {
            std::cerr << "gatewatch-sounds: the clip " << score.name << " could not be written"
                      << (error.empty() ? "" : ": " + error) << "\n";
            return 1;
        }
        list += gw::ClipListLine(*entry);
    }
    std::ofstream out(folder / gw::kClipListName);
    out << list;
    out.close();
    if (!out) {
        std::cerr << "gatewatch-sounds: the list of clips could not be written\n";
        return 1;
    }
    return 0;
}
