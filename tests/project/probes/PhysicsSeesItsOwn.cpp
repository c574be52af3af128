// Compiled as the physics library sees the tree: its own headers and the core's are there, so the
// two probes beside this one fail for the include they try and nothing else.
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
