// The folder where this run keeps its files: the store, screenshots. Empty when the run
// has none (tests, until one sets it).
#pragma once

#include <string>

namespace gw {

const std::string& DataFolder();
void SetDataFolder(std::string folder);

// Moves the file (and its SQLite write-ahead log beside it, when there is one) aside
// under a dated name, "prefs.sqlite3" -> "prefs-2027-01-04-101500.sqlite3", never over
// another file. Returns the new path, or empty when there was no file or it could not
// be moved (the file then stays where it was).
std::string MoveAsideDated(const std::string& file, const std::string& stamp);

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
