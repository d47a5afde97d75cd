/*
 * Finds which UI types a component can be cast to, as a bit mask, and remembers it per concrete
 * type. RolesOf keeps the mask in the component too, so the map is consulted only on a component's
 * first query.
 */
#include "engine/ui/ComponentRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

std::uint32_t RolesOfType(const Component& component) {
    // Keyed by the type's identity; a type seen under two type_info objects only gets two entries.
    static std::unordered_map<const std::type_info*, std::uint32_t> roles;
    const std::type_info* type = &typeid(component);
    auto it = roles.find(type);
    if (it != roles.end()) return it->second;
    const Component* c = &component;
    std::uint32_t r = 0;
    // Bits combine: a type that is both a Graphic and an ILayoutElement gets 4 | 64 = 68.
    if (dynamic_cast<const CanvasGroup*>(c)) r |= kRoleCanvasGroup;
    if (dynamic_cast<const Shadow*>(c)) r |= kRoleShadow;
    if (dynamic_cast<const Graphic*>(c)) r |= kRoleGraphic;
    if (dynamic_cast<const RectMask2D*>(c)) r |= kRoleMask;
    if (dynamic_cast<const LayoutGroup*>(c)) r |= kRoleLayoutGroup;
    if (dynamic_cast<const ILayoutController*>(c)) r |= kRoleLayoutController;
    if (dynamic_cast<const ILayoutElement*>(c)) r |= kRoleLayoutElement;
    roles.emplace(type, r);
    return r;
}

}  // namespace engine
