/*
 * Carries strings between C++ and the page's localStorage through small JavaScript functions that
 * convert UTF-8 both ways. Exceptions are caught on the JavaScript side; a read or write reports
 * them as 0, a removal drops them.
 */
#include "engine/platform/web/LocalStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace gw {
namespace {

// Returns a malloc'd copy of the item, or 0 when it is missing or storage is refused.
EM_JS(char*, StorageRead, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        // Only null means missing; a stored empty string is returned as an empty text.
        if (text === null) return 0;
        // The length leaves out the terminating zero, hence the 1: "é" takes 2 bytes, so 3 are
        // allocated.
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, StorageWrite, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, StorageRemove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

}  // namespace

std::optional<std::string> LocalStorage::Read(const std::string& key) {
    char* text = StorageRead(key.c_str());
    if (!text) return std::nullopt;
    std::string copy(text);
    // The buffer came from the module's malloc and belongs to this caller, so it is freed once
    // copied.
    std::free(text);
    return copy;
}

bool LocalStorage::Write(const std::string& key, const std::string& text) {
    return StorageWrite(key.c_str(), text.c_str()) != 0;
}

void LocalStorage::Remove(const std::string& key) {
    StorageRemove(key.c_str());
}

}  // namespace gw
