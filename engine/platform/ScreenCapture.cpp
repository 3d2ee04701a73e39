/*
 * Encodes RGBA pixels with stb_image_write, to a file or into a byte vector. Both ways check the
 * buffer size first, because the library receives a bare pointer and cannot tell where the pixels
 * end.
 */
#include "engine/platform/ScreenCapture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace gw {

namespace {
bool MakesAPicture(int width, int height, const std::vector<uint8_t>& rgba) {
    // The cast makes the product size_t rather than int. A 2 x 3 picture needs 24 bytes; extra
    // bytes are ignored.
    return width > 0 && height > 0 && rgba.size() >= static_cast<size_t>(width) * height * 4;
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (!MakesAPicture(width, height, rgba)) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    if (!MakesAPicture(width, height, rgba)) return png;
    // Captures nothing, so it converts to the plain function pointer stb expects; the vector
    // arrives through out.
    const auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(out)->insert(
            static_cast<std::vector<uint8_t>*>(out)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4))
        png.clear();
    return png;
}

}  // namespace gw
