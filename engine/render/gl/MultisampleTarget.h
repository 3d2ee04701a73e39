#pragma once

#include "engine/render/gl/GlApi.h"

namespace gw {

// The frame is drawn into a multisampled framebuffer of the renderer's own and resolved
// into the window's at its end: smooth edges on every driver that gives samples to a
// framebuffer, software ones included, whatever the window's pixel format offers.
class MultisampleTarget {
public:
    ~MultisampleTarget() { Release(); }

    // Binds the target for a frame of this size. False, with the window's framebuffer
    // bound, when samples are off or the driver offers no multisampled framebuffer.
    bool Bind(int width, int height, int samples);

    // Into the window's framebuffer, which stays bound.
    void Resolve();

private:
    void Make(int width, int height, int samples);

    void Release();

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool refused_ = false;
};

}  // namespace gw
