// The OpenGL API of this build: OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2)
// in the browser. The renderer keeps to what both share, so the shaders differ only in
// their first line.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace gw {

// The first line of every shader.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader = "#version 300 es\n";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

}  // namespace gw
