#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {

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

// The roles of the component's concrete type, worked out once per type.
std::uint32_t RolesOfType(const Component& component);

inline std::uint32_t RolesOf(const Component& component) {
    if (component.roles_ == Component::kRolesUnknown) component.roles_ = RolesOfType(component);
    return component.roles_;
}

}  // namespace engine
