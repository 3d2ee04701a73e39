// Links in the browser: a new tab (https:) or the mail program (mailto:), never the
// game's own tab, and nothing of the game's page handed to the opened one.
#pragma once

#include "engine/platform/Links.h"

namespace gw {

class WebLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace gw
