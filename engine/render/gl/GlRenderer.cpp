// The OpenGL renderer comes here.
