#pragma once
#include "engine/core/LiveList.h"

namespace eng {

// The live, enabled components of one drawing kind (renderers, cameras, lights, lines, particles).
template <typename T>
using RenderList = LiveList<T>;

}  // namespace eng
