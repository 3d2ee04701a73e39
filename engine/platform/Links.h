// Opening a link with the platform: only https: and mailto: links; anything else is
// refused and logged. Never through a shell.
#pragma once

#include <string>

namespace gw {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was handed over.
    virtual bool Open(const std::string& url) = 0;
};

// Whether a link may be opened at all (scheme check).
bool IsOpenableLink(const std::string& url);

LinkOpener& Links();
void SetLinks(LinkOpener* opener);

}  // namespace gw
