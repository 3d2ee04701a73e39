/*
 * Keeps one multisampled framebuffer matched to the frame's size and sample count. Bind has Make
 * rebuild it when any of the three changes, the frame is drawn, and Resolve then blits it into the
 * window's framebuffer; call Resolve only after Bind returned true. A refusal is remembered for
 * the object's lifetime, so later frames go straight to the window.
 */
#include "engine/render/gl/MultisampleTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace gw {

bool MultisampleTarget::Bind(int width, int height, int samples) {
    if (samples < 2 || refused_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (width != width_ || height != height_ || samples != samples_) Make(width, height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return fbo_ != 0;
}

void MultisampleTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Make(int width, int height, int samples) {
    Release();
    width_ = width;
    height_ = height;
    // The count asked for, not the clamped one: with 8 asked and 4 offered, Bind compares 8 with 8
    // and does not rebuild every frame.
    samples_ = samples;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int count = std::min(samples, static_cast<int>(most));
    if (count >= 2) {
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT24, width,
                                         height);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    // The count is tested first: with nothing made, the status call would judge whatever
    // framebuffer was bound before.
    if (count < 2 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogAsProgram("no multisampled framebuffer; edges are drawn plain");
        Release();
        refused_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    GLuint buffers[] = {color_, depth_};
    // GL ignores zero names, so this also holds before anything was made.
    glDeleteRenderbuffers(2, buffers);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

}  // namespace gw
