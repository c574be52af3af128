#pragma once

namespace game {

// Implemented by interface components that can stop refreshing while their screen is hidden (the
// scrolling lists); UIOptimize switches them.
class I_UIOptimize {
public:
    virtual ~I_UIOptimize() = default;
    virtual void setUpdate(bool isUpdate) = 0;
};

}  // namespace game
