/*
 * Carries notices and file bytes from C++ into the page's JavaScript, which reads them out of the
 * module's memory by address.
 */
#include "engine/platform/web/Page.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace gw {
namespace {

// The page's index.html defines pageNotice; without it the line goes to the console.
EM_JS(void, PageNotice, (const char* text), {
    const line = UTF8ToString(text);
    if (typeof pageNotice === "function") pageNotice(line);
    else console.warn(line);
});

// The slice copies the bytes, from address 1000 with size 20 those at 1000 to 1019, so the blob no
// longer needs the caller's vector. The URL is released ten seconds later, which leaves the
// download time to start.
EM_JS(void, PageDownload, (const char* name, const char* mime, const uint8_t* bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : UTF8ToString(mime)});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

}  // namespace

void ShowPageNotice(const std::string& text) {
    Log(text);
    PageNotice(text.c_str());
}

void OfferDownload(const std::string& fileName, const std::string& mimeType,
                   const std::vector<uint8_t>& bytes) {
    PageDownload(fileName.c_str(), mimeType.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace gw
