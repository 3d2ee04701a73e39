// Developer keys for store pictures (answered with --dev): S writes the screen as a
// numbered PNG into <data folder>/Gatewatch_Screenshot/<width>x<height>/, A freezes
// game time and D lets it run again.
#pragma once

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class ScreenShot : public gw::Component {
public:
    static inline const std::string kProductName = "Gatewatch";

    // The folder of the pictures of one screen size.
    static std::filesystem::path Folder(const std::filesystem::path& dataFolder, glm::ivec2 size);
    // "1080x1920_01.png": the size and a number of at least two digits.
    static std::string FileName(glm::ivec2 size, int number);
    // One more than the files already in the folder, so numbering goes on across runs;
    // moved on past a name that is taken, so no earlier picture is ever overwritten.
    static int NextNumber(const std::filesystem::path& folder, glm::ivec2 size);

    // Writes the screen as the next picture once this frame is drawn.
    void Take();

protected:
    void OnUpdate() override;
};
