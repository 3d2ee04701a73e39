// The OpenGL 3.3 core renderer: the sky, the meshes in the order the render list gives
// with each material's blend state, world canvases in the scene (multisampled where the
// GL draws in hardware), then the overlay UI.
// Shaders keep to what GLSL 330 and GLSL ES 3.00 share, so an ES 3 backend differs only
// in the header line. Needs a current context; game code never includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"

namespace gw {

class Scene;
class PortraitStudio;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and makes the buffers; false (with a reason) when it cannot.
    bool Init(std::string& error);

    // Draws a frame of the scene into the current framebuffer of this drawable size.
    void Draw(Scene& scene, int drawableWidth, int drawableHeight);

    // Samples per pixel for smooth edges (below 2: none). Where the driver offers no
    // multisampled framebuffer, frames are drawn plain. Init picks the default for the GL
    // it finds; a later SetMultisamples overrides it.
    static constexpr int kDefaultMultisamples = 4;
    void SetMultisamples(int samples);
    int Multisamples() const;

    // The default for a GL of this renderer name: smooth edges, except on a rasteriser in
    // software, where extra samples multiply the cost of every pixel and the frame rate
    // matters more than the edges.
    static int DefaultMultisamplesFor(const char* rendererName);

    // The whole last frame as the window shows it, read back as RGBA rows from the top.
    bool ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) const;

    // Portraits of subtrees, drawn before the frame that follows the request.
    PortraitStudio& Portraits();

    // Draw counts of the last frame (benchmarks and tests).
    struct Stats {
        int meshDraws = 0;
        int meshTriangles = 0;
        int uiBatches = 0;
        int uiVertices = 0;
        // The time the frame spent handing freed heap pages back (0 in most frames).
        double memoryGivenBackMs = 0.0;
    };
    const Stats& LastStats() const;

    // Parts of a frame a benchmark leaves out to weigh what each costs; the game draws
    // them all.
    struct LeftOut {
        bool meshes = false;         // no mesh is drawn
        bool meshFragments = false;  // meshes are set up and clipped away before any pixel
        bool overlay = false;        // the overlay canvas is not drawn
    };
    void LeaveOut(const LeftOut& parts);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gw
