#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/PrefStore.h"

namespace gw::test {

// A memory store that keeps the keys of each commit a saving store would make: one per
// set outside a batch, one per batch.
struct CommitRecorder : MemoryPrefStore {
    std::vector<std::vector<std::string>> commits;
    void SetInt(const std::string& key, int value) override {
        MemoryPrefStore::SetInt(key, value);
        Record(key);
    }
    void SetString(const std::string& key, const std::string& value) override {
        MemoryPrefStore::SetString(key, value);
        Record(key);
    }

protected:
    void SaveBatch() override {
        if (!batch_.empty()) commits.push_back(std::move(batch_));
        batch_.clear();
    }

private:
    void Record(const std::string& key) {
        if (!InBatch()) return commits.push_back({key});
        if (std::find(batch_.begin(), batch_.end(), key) == batch_.end()) batch_.push_back(key);
    }
    std::vector<std::string> batch_;
};

}  // namespace gw::test
