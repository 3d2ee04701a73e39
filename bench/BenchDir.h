// A fresh folder under the temporary directory for a benchmark's store, removed after.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gw-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    std::string Store() const { return (path_ / "prefs.sqlite3").string(); }

private:
    std::filesystem::path path_;
};
