#pragma once

#include <cstdint>

namespace engine {

class Component;

// What a component is to the canvas's per-frame walks, worked out once per concrete type, so
// drawing and layout do not test every component of every object against every UI type.
enum ComponentRole : std::uint32_t {
    kRoleCanvasGroup = 1u << 0,
    kRoleShadow = 1u << 1,
    kRoleGraphic = 1u << 2,
    kRoleMask = 1u << 3,
    kRoleLayoutGroup = 1u << 4,
    kRoleLayoutController = 1u << 5,
    kRoleLayoutElement = 1u << 6,
};

std::uint32_t RolesOf(const Component& component);

}  // namespace engine
