// Compiled as the physics library sees the tree: rendering is beside it but not declared, so this
// must not build.
#include "engine/render/Renderer.h"
