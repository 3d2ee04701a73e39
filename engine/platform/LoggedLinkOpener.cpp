#include "engine/platform/LoggedLinkOpener.h"

#include "engine/core/Log.h"

namespace gw {

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

bool IsOpenableLink(const std::string& url) {
    // Control characters and spaces never belong in a link; refusing them also keeps the
    // log line of a link one line.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return (StartsWith(url, "https:") && url.size() > 6) ||
           (StartsWith(url, "mailto:") && url.size() > 7);
}

bool CheckLinkBeforeOpening(const std::string& url) {
    if (IsOpenableLink(url)) return true;
    std::string shown;
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f)
            shown += '?';
        else
            shown += static_cast<char>(c);
    }
    Log("refused to open link: " + shown);
    return false;
}

bool LoggedLinkOpener::Open(const std::string& url) {
    if (!CheckLinkBeforeOpening(url)) return false;
    Log("open " + url);
    return true;
}

}  // namespace gw
