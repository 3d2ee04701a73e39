/*
 * Writes small pictures as PNG, reads them back with stb_image and compares the pixels, then
 * checks which inputs are refused. A file written by WritePng must hold the same bytes EncodePng
 * returns for the same picture.
 */
#include "engine/platform/ScreenCapture.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "tests/platform/TempDir.h"

namespace gw {
namespace {

TEST(ScreenCapture, PngRoundTripsEveryPixelWithRowZeroAtTheTop) {
    test::TempDir dir;
    const int w = 7, h = 5;  // odd sizes catch stride mistakes
    std::vector<uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(y * w + x) * 4];
            // At most 6 * 36 = 216 here and 4 * 60 = 240 below, so nothing wraps and each column
            // and row has its own value.
            p[0] = static_cast<uint8_t>(x * 36);
            p[1] = static_cast<uint8_t>(y * 60);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>(255 - x - y);
        }
    const std::string file = dir.File("1080x1920_01.png");
    ASSERT_TRUE(WritePng(file, w, h, rgba));

    int rw = 0, rh = 0, channels = 0;
    stbi_uc* read = stbi_load(file.c_str(), &rw, &rh, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(std::vector<uint8_t>(read, read + w * h * 4), rgba);
    stbi_image_free(read);

    // The bytes a browser offers as a download are the same file.
    const std::vector<uint8_t> png = EncodePng(w, h, rgba);
    const std::string written = test::ReadFile(file);
    EXPECT_EQ(std::string(png.begin(), png.end()), written);
}

TEST(ScreenCapture, RefusesPixelsThatDoNotFitAndFoldersThatDoNotExist) {
    test::TempDir dir;
    EXPECT_FALSE(WritePng(dir.File("short.png"), 4, 4, std::vector<uint8_t>(4 * 4 * 4 - 1)));
    // Zero pixels need zero bytes, so the buffer fits and it is the zero width that is refused.
    EXPECT_FALSE(WritePng(dir.File("empty.png"), 0, 4, {}));
    EXPECT_FALSE(WritePng(dir.File("no/such/folder/x.png"), 1, 1, std::vector<uint8_t>(4)));
    // EncodePng has no bool to return; an empty result is its refusal.
    EXPECT_TRUE(EncodePng(4, 4, std::vector<uint8_t>(4 * 4 * 4 - 1)).empty());
}

}  // namespace
}  // namespace gw
