// Compiled as the physics library sees the tree: the app layer is above it, so this must not build.
#include "engine/app/App.h"
