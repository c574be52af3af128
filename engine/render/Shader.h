#pragma once
#include <string>

namespace eng {

// Global shader values: named numbers every material can read, set by game code (the gameplay
// camera feeds "EnableFade" and "EnemyToCamera" to the wall material). Values persist until changed
// or until Reset; each App has its own (a new App starts from none).
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalInt(const std::string& name, int value);
    [[nodiscard]] static float GetGlobalFloat(const std::string& name);
    [[nodiscard]] static int GetGlobalInt(const std::string& name);
    static void Reset();
};

}  // namespace eng
