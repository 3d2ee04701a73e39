// The folder where this run keeps its files: the store, screenshots. Empty when the run
// has none (tests, until one sets it).
#pragma once

#include <string>

namespace gw {

const std::string& DataFolder();
void SetDataFolder(std::string folder);

// A fresh, empty folder of this run's own under the system's temporary folder ($TMPDIR,
// else /tmp), removed with everything in it when the object goes. Runs that are not a
// player's own game (the bot's demo, scripts) play in one, so the player's save is never
// touched by them.
class ThrowawayFolder {
public:
    ThrowawayFolder();  // Path() is empty when no folder could be made
    ~ThrowawayFolder();
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace gw
