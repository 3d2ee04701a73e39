// What the reliability campaigns share: their lengths from the environment (short in the
// suite, long on request) and a small disk of their own where the machine lends one.
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace gw::test {

// A count from the environment (GW_MONKEY_EVENTS=1000000), else the suite's short one.
inline long long CampaignLength(const char* variable, long long suiteDefault) {
    const char* text = std::getenv(variable);
    const long long n = text ? std::atoll(text) : 0;
    return n > 0 ? n : suiteDefault;
}

// A tmpfs of the given size mounted on a fresh folder, unmounted when it goes; mounting
// needs root, so Mounted() is false (and Why() says why) where the machine does not allow it.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& at, size_t bytes) : path_(at) {
        std::filesystem::create_directories(path_);
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::string("no small disk to fill here (mounting a tmpfs: ") +
                   std::strerror(errno) + ")";
    }
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return path_; }
    size_t FreeBytes() const {
        struct statvfs fs {};
        statvfs(path_.c_str(), &fs);
        return static_cast<size_t>(fs.f_bavail) * fs.f_frsize;
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace gw::test
