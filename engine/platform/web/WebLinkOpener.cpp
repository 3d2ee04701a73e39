#include "engine/platform/web/WebLinkOpener.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/LoggedLinkOpener.h"

namespace gw {
namespace {

// A blocked pop-up returns null; "noopener" also returns null, so the result is not told.
EM_JS(void, OpenInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

bool WebLinkOpener::Open(const std::string& url) {
    if (!CheckLinkBeforeOpening(url)) return false;
    Log("open " + url);
    OpenInNewTab(url.c_str());
    return true;
}

}  // namespace gw
