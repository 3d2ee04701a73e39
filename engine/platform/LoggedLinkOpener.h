// Headless links: nothing is handed to the desktop; the link is written to the log as
// "open URL", which scenario scripts look for.
#pragma once

#include "engine/platform/Links.h"

namespace gw {

class LoggedLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

// Logs and refuses a link that may not be opened; true when it may.
bool CheckLinkBeforeOpening(const std::string& url);

}  // namespace gw
