#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/ComponentRegistry.h"

namespace eng {

// A set of object layers (GameObject::layer, 0 to 31) as one bit per layer: what ray casts and
// sight tests filter by. Authored data writes it as a plain integer.
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    // Implicit both ways: masks travel as plain integers through the game's data.
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }

    [[nodiscard]] static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    [[nodiscard]] static constexpr LayerMask Nothing() { return LayerMask(0u); }
    [[nodiscard]] static constexpr LayerMask Of(std::initializer_list<int> layers) {
        uint32_t bits = 0;
        for (int l : layers)
            if (l >= 0 && l < 32) bits |= 1u << l;
        return LayerMask(bits);
    }
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
};

// Masks are authored as their integer value.
template <>
struct FieldCodec<LayerMask> {
    static void Copy(LayerMask& d, const LayerMask& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, LayerMask& out, const LoadContext&, std::string& error) {
        if (!j.is_number_integer()) return error = "expected a layer mask (an integer)", false;
        out = LayerMask(static_cast<uint32_t>(j.get<long long>()));
        return true;
    }
    static nlohmann::json Dump(const LayerMask& m, const DumpContext&) { return m.value; }
};

}  // namespace eng
