// Links on the desktop: handed to SDL, which passes the link to the desktop's opener as
// a single argument (no shell ever sees it).
#pragma once

#include "engine/platform/Links.h"

namespace gw {

class SdlLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace gw
