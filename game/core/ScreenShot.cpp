/*
 * Answers the developer keys each frame; a picture gets its folder and a free number first, and
 * the screen is then captured at the end of the frame.
 */
#include "game/core/ScreenShot.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/ScreenGrab.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace fs = std::filesystem;

namespace {
std::string SizeText(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}
}  // namespace

fs::path ScreenShot::Folder(const fs::path& dataFolder, glm::ivec2 size) {
    return dataFolder / (kProductName + "_Screenshot") / SizeText(size);
}

std::string ScreenShot::FileName(glm::ivec2 size, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return SizeText(size) + "_" + digits + ".png";
}

// With 01 and 03 in the folder the count suggests 3, which is taken, so the result is 4. A folder
// that cannot be read counts as empty and starts at 1.
int ScreenShot::NextNumber(const fs::path& folder, glm::ivec2 size) {
    int files = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) ++files;
    int number = files + 1;
    while (fs::exists(folder / FileName(size, number), ec)) ++number;
    return number;
}

void ScreenShot::Take() {
    const std::string& data = gw::DataFolder();
    // Without a data folder the path would become relative and land in the working directory.
    if (data.empty()) {
        gw::Log("***Screenshot: this run has no data folder to write it to");
        return;
    }
    const glm::ivec2 size = gw::Screen().ScreenSize();
    const fs::path folder = Folder(data, size);
    std::error_code ec;
    // Not an error when the folder is already there.
    fs::create_directories(folder, ec);
    if (ec) {
        gw::Log("gatewatch: the screenshot folder " + folder.string() +
                " cannot be made: " + ec.message());
        return;
    }
    const std::string name = FileName(size, NextNumber(folder, size));
    gw::Screen().CaptureAtEndOfFrame((folder / name).string());
    gw::Log("***Screenshot" + name + "***");
}

void ScreenShot::OnUpdate() {
    // The keys do nothing unless developer keys are on, so plain letters cannot stop a player's
    // game.
    if (!GameManager::developerKeys) return;
    const gw::Input& input = GetScene().input;
    if (input.KeyWentDown(gw::Key::S)) Take();
    if (input.KeyWentDown(gw::Key::A)) GetScene().time.timeScale = 0.0f;
    if (input.KeyWentDown(gw::Key::D)) GetScene().time.timeScale = 1.0f;
}
