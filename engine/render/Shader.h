#pragma once
#include <string>
#include <unordered_map>

namespace eng {

// Global shader values: named numbers every material can read, set by game code (the gameplay
// camera feeds "EnableFade" and "EnemyToCamera" to the wall material). Values persist until changed
// or until Reset (a new App starts from none).
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value) { floats[name] = value; }
    static void SetGlobalInt(const std::string& name, int value) { ints[name] = value; }
    [[nodiscard]] static float GetGlobalFloat(const std::string& name);
    [[nodiscard]] static int GetGlobalInt(const std::string& name);
    static void Reset();

private:
    static inline std::unordered_map<std::string, float> floats;
    static inline std::unordered_map<std::string, int> ints;
};

}  // namespace eng
