// The attribution service of a desktop build: there is no attribution network to talk
// to, so starting it records the start in the log. The developer key is only checked
// for being there; it is never kept, logged or shown.
#pragma once

#include <string>

#include "engine/platform/Attribution.h"

namespace gw {

class LoggedAttribution : public Attribution {
public:
    void SetDeveloperKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void SetAppId(const std::string& appId) override { appId_ = appId; }
    void Init(const std::string& key, const std::string& callbackReceiver) override;
    bool Started() const { return started_; }

private:
    bool hasKey_ = false;
    bool started_ = false;
    std::string appId_;
};

}  // namespace gw
