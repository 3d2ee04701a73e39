// The attribution and analytics service: started once with the build's developer key,
// application identifier and callback receiver. The key is never logged or shown.
#pragma once

#include <string>

namespace gw {

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Init(const std::string& key, const std::string& callbackReceiver) = 0;
};

Attribution& AttributionService();
void SetAttributionService(Attribution* service);

}  // namespace gw
