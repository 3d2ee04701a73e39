// Smooth edges by default, except where the GL rasterises in software: there every extra
// sample is paid for on the CPU, for every pixel of every frame.
#include <gtest/gtest.h>

#include "engine/render/gl/GlRenderer.h"

namespace gw {
namespace {

TEST(MultisampleDefault, SoftwareRasterisersDrawPlainEdges) {
    const struct {
        const char* renderer;
        int samples;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
        {"softpipe", 0},
        {"Software Rasterizer", 0},
        {"Google SwiftShader", 0},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", GlRenderer::kDefaultMultisamples},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", GlRenderer::kDefaultMultisamples},
        {"", GlRenderer::kDefaultMultisamples},
        {nullptr, GlRenderer::kDefaultMultisamples},  // no current context to ask
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlRenderer::DefaultMultisamplesFor(c.renderer), c.samples)
            << (c.renderer ? c.renderer : "(none)");
}

}  // namespace
}  // namespace gw
